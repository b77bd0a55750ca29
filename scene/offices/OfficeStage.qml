import QtQuick
import "../controls"

StageFrame {
    titleKey: "company_office"
}
