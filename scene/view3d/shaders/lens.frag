// The optics behind a lens's flat glass: each element lies deeper, so they slide past each other as it turns.
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING vec3 ownPlace;
VARYING vec3 ownFacing;
VARYING vec2 uv;

float disc(vec2 at, float radius, float blur)
{
    return 1.0 - smoothstep(radius - blur, radius + blur, length(at));
}

void MAIN()
{
    vec3 normal = normalize(facing);
    vec3 eye = normalize(toEye);
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.001), normal));
    vec3 up = cross(normal, right);

    // Seen from the front whichever way the mesh was turned, so that all lenses glint on the same side.
    mat2 toWorld = mat2(dot(dFdx(place), right), dot(dFdx(place), up), dot(dFdy(place), right), dot(dFdy(place), up));
    vec2 fromCentre = 2.0 * uv - 1.0;
    vec2 turned = toWorld * inverse(mat2(dFdx(uv), dFdy(uv))) * fromCentre;
    vec2 at = turned * length(fromCentre) / max(length(turned), 1e-6);

    vec2 slide = -vec2(dot(eye, right), dot(eye, up));
    float blur = max(length(fwidth(uv)), 0.02);
    vec2 near = at + 0.15 * slide;
    vec2 middle = at + 0.35 * slide;
    vec2 deep = at + 0.55 * slide;

    vec3 color = vec3(0.02, 0.02, 0.03);
    color += (disc(near, 0.76, blur) - disc(near, 0.66, blur)) * (0.12 + 0.1 * near.y);
    float element = disc(middle, 0.5, blur);
    color += element * tint.rgb * (0.2 + 0.75 * smoothstep(-0.1, 0.55, dot(middle, vec2(0.55, -0.8))));
    color += element * vec3(0.3, 0.05, 0.35) * smoothstep(0.1, 0.5, dot(middle, vec2(-0.9, -0.2)));
    color *= 1.0 - 0.9 * disc(deep, 0.22, blur);
    color += disc(deep - vec2(0.17, -0.2), 0.06, blur) * vec3(0.3, 0.9, 0.8);
    color += disc(middle - vec2(-0.2, 0.24), 0.11, blur) * 0.9;
    color += 0.13 * smoothstep(0.1, 0.9, dot(at, vec2(-0.5, 0.85)));
    FRAGCOLOR = vec4(color, 1.0);
}
