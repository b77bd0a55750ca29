.pragma library

// How each finish is drawn. A shader gets eight numbers, `look` and `detail`, which its header explains.
// A name in place of a number reads that parameter of the material, or else its entry in `neutral`.
const finishes = {
    //                              metal rough coat  sheen          grain  across  along  weave
    Plastic:  { shader: "surface", look: [0.1,  0.45, 0,    1.1],  detail: [0.02, 400, 400, 0] },
    Metal:    { shader: "surface", look: [0.9,  0.42, 0,    0],    detail: [0.06, 380, 3,   0] },
    Glass:    { shader: "surface", look: [0.45, 0.6,  2.2,  0],    detail: [0,    1,   1,   0] },
    Ceramic:  { shader: "surface", look: [0,    0.2,  1,    0],    detail: [0,    1,   1,   0] },
    Carbon:   { shader: "surface", look: [0.6,  0.45, 0.7,  0],    detail: [0,    1,   1,   1] },
    Titanium: { shader: "surface", look: [0.9,  0.58, 0,    0.9],  detail: [0.06, 260, 260, 0] },
    Chrome:   { shader: "surface", look: [1,    0.1,  0.5,  0],    detail: [0,    1,   1,   0] },
    Rubber:   { shader: "surface", look: [0,    1,    0,    0.3],  detail: [0.03, 300, 300, 0] },
    Paper:    { shader: "surface", look: [0,    1,    0,    0],    detail: [0.07, 190, 120, 0] },
    Leather:  { shader: "surface", look: [0.25, 0.62, 0,    0.5],  detail: [0.15, 120, 120, 0] },
    Fabric:   { shader: "surface", look: [0,    1,    0,    0.8],  detail: [0.2,  200, 200, 0.35] },
    Grille:   { shader: "surface", look: [0.6,  0.6,  0,    0],    detail: [0,    1,   1,   -1] },
    Lens:     { shader: "lens" },
    Screen:   { shader: "screen", look: ["_Saturation", "_Contrast", "_SepiaStrength", 0],
                detail: ["_BlurSize", "_NoiseStrength", "_PixelSize", "_Sharpness"] },
    Print:    { shader: "print", seeThrough: true },
    Foil:     { shader: "print", seeThrough: true, look: [1, 0, 0, 0] },
    Glow:     { shader: "print", seeThrough: true, look: [0, 1, 0, 0] },
    Scan:     { shader: "scan", seeThrough: true, look: ["_Opacity", "_Offset", 0, 0] }
};

const neutral = { _Saturation: 1, _Contrast: 1, _PixelSize: 5000 };

function vector(entries, part) {
    const [x, y, z, w] = (entries ?? [0, 0, 0, 0]).map(
        entry => typeof entry === "string" ? part.parameters[entry] ?? neutral[entry] ?? 0 : entry);
    return Qt.vector4d(x, y, z, w);
}

function shader(part) { return finishes[part.finish].shader; }
function seeThrough(part) { return finishes[part.finish].seeThrough ?? false; }
function look(part) { return vector(finishes[part.finish].look, part); }
function detail(part) { return vector(finishes[part.finish].detail, part); }
