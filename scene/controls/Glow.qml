import QtQuick

// A soft pool of light behind the thing that a screen is about.
Image {
    source: Theme.picture("glow.svg")
}
