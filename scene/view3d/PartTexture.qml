import QtQuick3D
import Corvane

// A part's picture or text, mipmapped and held at its edges.
Texture {
    property alias picture: pixels.picture
    property alias text: pixels.text
    property alias aspect: pixels.aspect

    generateMipmaps: true
    mipFilter: Texture.Linear
    tilingModeHorizontal: Texture.ClampToEdge
    tilingModeVertical: Texture.ClampToEdge
    textureData: PictureTexture { id: pixels }
}
