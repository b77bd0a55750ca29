pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Corvane

// Draws a model on a see-through ground. It has no lamps: the shaders paint the studio's light.
View3D {
    id: studio

    readonly property real distance: 3.4 * Math.max(parts.size.width, parts.size.height)
    readonly property real seenHeight: Math.max(parts.size.height, parts.size.width * height / Math.max(width, 1))

    function show(model: BoundModel) { parts.show(model); }

    PartTexture { id: blankPicture }

    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
        tonemapMode: SceneEnvironment.TonemapModeNone
    }

    Node {
        position: parts.centre
        eulerRotation.x: -parts.pitch

        PerspectiveCamera {
            z: studio.distance
            clipNear: studio.distance / 3
            clipFar: studio.distance * 2
            fieldOfView: 2 * Math.atan(studio.seenHeight / 2 / studio.distance) * 180 / Math.PI
        }
    }

    Repeater3D {
        model: ModelParts { id: parts }

        Model {
            id: piece

            required property ModelPart part

            visible: part.used
            geometry: part
            position: part.position
            rotation: part.rotation
            scale: part.scale
            materials: PartMaterial { part: piece.part; blank: blankPicture }
        }
    }
}
