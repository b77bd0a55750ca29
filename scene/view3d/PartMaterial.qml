import QtQuick
import QtQuick3D
import Corvane
import "Finishes.js" as Finishes

// A part's material: the shader of its finish, and the uniforms that the shaders read.
CustomMaterial {
    id: material

    required property ModelPart part
    // Most parts show no picture, and share the studio's blank one.
    required property PartTexture blank

    property vector4d tint: part.color
    property vector4d look: Finishes.look(part)
    property vector4d detail: Finishes.detail(part)
    property real aspect: part.aspect
    property TextureInput picture: TextureInput {
        texture: material.part.picture || material.part.text ? own : material.blank
    }

    readonly property Texture own: PartTexture { part: material.part }

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "shaders/part.vert"
    fragmentShader: "shaders/" + Finishes.shader(part) + ".frag"
    sourceBlend: Finishes.seeThrough(part) ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: Finishes.seeThrough(part) ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
}
