import Corvane
import "../../controls"

// The icon and caption of the enclosing `ParameterSection`.
Heading {
    height: 28
    icon: iconName.text
    textBind: "caption"

    BoundText { id: iconName; bind: "icon"; when: false }
}
