import QtQuick3D
import Corvane

// A part's picture or text, mipmapped and held at its edges. Without a part it is blank.
Texture {
    property alias part: pixels.part

    generateMipmaps: true
    mipFilter: Texture.Linear
    tilingModeHorizontal: Texture.ClampToEdge
    tilingModeVertical: Texture.ClampToEdge
    textureData: PictureTexture { id: pixels }
}
