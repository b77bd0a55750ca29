// A square button that holds only an icon.
Button {
    implicitWidth: Theme.touch
    iconSize: 20
}
