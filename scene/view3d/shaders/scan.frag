// The face scan: four brackets, a glowing line and a face. look: the face's opacity, the line's height up to 0.75.
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING vec3 ownPlace;
VARYING vec3 ownFacing;
VARYING vec2 uv;

void MAIN()
{
    vec2 fromCentre = abs(2.0 * uv - 1.0);
    float blur = 1.5 * fwidth(uv.y);
    float fromFrame = abs(length(max(fromCentre - 0.66, 0.0)) - 0.28);
    float brackets = (1.0 - smoothstep(0.03 - blur, 0.03 + blur, fromFrame))
                   * smoothstep(0.42 - blur, 0.42 + blur, min(fromCentre.x, fromCentre.y));
    float fromLine = abs(uv.y - 0.125 - look.y);
    float line = (1.0 - smoothstep(0.008, 0.012 + blur, fromLine) + 0.45 * (1.0 - smoothstep(0.0, 0.12, fromLine)))
               * (1.0 - smoothstep(0.7, 0.88, fromCentre.x));
    float white = max(brackets, texture(picture, uv).a * look.x);
    FRAGCOLOR = min(vec4(white) + vec4(0.45, 0.95, 1.0, 1.0) * line, 1.0);
}
