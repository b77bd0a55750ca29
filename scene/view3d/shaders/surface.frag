// A solid surface in a photographer's studio.
// look: metal, roughness, clear coat, sheen at the edges.
// detail: the grain's depth, its fineness across and along, and a weave (1 carbon, less cloth, negative holes).
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING vec3 ownPlace;
VARYING vec3 ownFacing;
VARYING vec2 uv;

float hash(vec2 cell)
{
    vec2 mixed = fract(cell * vec2(0.1031, 0.1369)) * 17.0 + 3.1;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

// From -1 to 1. It fades where it is finer than a pixel, or it would shimmer.
float grain(vec2 at)
{
    vec2 cell = floor(at);
    vec2 t = at - cell;
    float value = mix(mix(hash(cell), hash(cell + vec2(1.0, 0.0)), t.x),
                      mix(hash(cell + vec2(0.0, 1.0)), hash(cell + 1.0), t.x), t.y);
    vec2 perPixel = fwidth(at);
    return (2.0 * value - 1.0) / max(1.0, max(perPixel.x, perPixel.y));
}

// A twill: the threads that lie across catch the light, those that lie along do not.
float twill(vec2 at, float lean)
{
    vec2 cell = floor(at);
    float across = step(2.0, mod(cell.x + cell.y, 4.0));
    vec2 bulge = 1.0 - abs(2.0 * (at - cell) - 1.0);
    float thread = mix(0.3 - lean, 0.85 + lean, across) * (0.55 + 0.6 * mix(bulge.x, bulge.y, across));
    vec2 perPixel = fwidth(at);
    return mix(thread, 0.5, smoothstep(0.4, 1.2, max(perPixel.x, perPixel.y)));
}

// A lamp that starts at `edge` and fades over `breadth`. Blur spreads the same light further.
float lamp(float at, float edge, float breadth, float blur)
{
    float fade = clamp(1.0 - (at - edge) / (breadth + blur), 0.0, 1.0);
    return smoothstep(edge - blur, edge + 0.5 * blur, at) * fade * fade * (3.0 - 2.0 * fade) * (breadth + 0.5 * blur) / (breadth + blur);
}

// The soft boxes: two on each side, one ahead, one overhead, and two coloured rims behind.
// Each is brightest at one edge, so that a mirror shows a line and a gradient rather than a flat patch.
vec3 lamps(vec3 ray, float blur)
{
    float sweep = ray.x + 0.36 * ray.y;
    float ahead = smoothstep(-0.25, 0.25 + blur, ray.z) * smoothstep(-0.95, -0.1, ray.y);
    float front = lamp(abs(sweep), 0.4, 0.26, blur) * 2.6 + lamp(abs(sweep), 0.9, 0.3, blur) * 2.4
                + lamp(-sweep, -0.08, 0.22, blur) * 1.7;
    float overhead = smoothstep(0.6 - blur, 0.72 + blur, ray.y) * 2.6;
    float rim = (1.0 - smoothstep(-0.3, 0.2, ray.z)) * lamp(-abs(ray.x), -0.97, 0.5, blur + 0.03) * 2.2;
    return vec3(1.0, 0.99, 0.98) * (front * ahead + overhead)
         + rim * mix(vec3(0.6, 0.95, 1.4), vec3(1.3, 1.1, 1.1), step(0.0, ray.x));
}

vec3 room(vec3 direction)
{
    return mix(vec3(0.05, 0.06, 0.1), vec3(0.3, 0.33, 0.42), 0.5 + 0.5 * direction.y);
}

vec3 diffuseLight(vec3 normal)
{
    float key = max(dot(normal, vec3(0.3, 0.55, 0.78)), 0.0);
    float fill = max(dot(normal, vec3(-0.7, 0.3, 0.65)), 0.0);
    float falloff = 1.0 + 0.32 * clamp(place.y + 0.2 * place.x, -1.5, 0.9);
    return room(normal) * 0.6 + (key * vec3(0.72, 0.7, 0.67) + fill * vec3(0.24, 0.27, 0.33)) * falloff;
}

void MAIN()
{
    vec3 normal = normalize(facing);
    vec3 eye = normalize(toEye);
    vec3 side = abs(ownFacing);
    vec2 onSurface = side.z > max(side.x, side.y) ? ownPlace.xy : side.x > side.y ? ownPlace.zy : ownPlace.xz;

    // The lamps are near, so even a flat face sees them move across it.
    vec3 ray = normalize(reflect(-eye, normal) + 0.36 * vec3(place.xy, 0.0));
    vec3 albedo = tint.rgb * tint.rgb * (0.75 + 0.25 * tint.rgb);
    albedo = mix(albedo, vec3(dot(albedo, vec3(0.25, 0.3, 0.2)) + 0.03), 0.45 * look.x * look.w);
    albedo *= 1.0 + detail.x * 2.0 * grain(onSurface * detail.yz);

    float carbon = step(0.9, detail.w);
    float weave = twill(onSurface * mix(110.0, 52.0, carbon), 0.2 * ray.x);
    albedo = mix(albedo, mix(2.0 * albedo, 0.28 * albedo + 0.045, carbon) * weave, max(detail.w, 0.0));
    float hole = 1.0 - smoothstep(0.22, 0.4, length(fract(onSurface * 70.0) - 0.5));
    albedo *= 1.0 - hole * max(-detail.w, 0.0);

    // A bevel a pixel wide mirrors half the studio at once; unblurred, it would glitter.
    float bend = min(length(fwidth(normal)), 0.6);
    // Edges flare at a glancing angle; flat faces do less, to keep their colour as they turn away.
    float slant = 1.0 - clamp(dot(normal, eye), 0.0, 1.0);
    float grazing = slant * slant * slant * mix(0.4, 1.0, min(12.0 * bend, 1.0));
    // The outermost pixels are shaded as if they faced away, which would draw a ragged bright line.
    grazing *= 1.0 - smoothstep(0.75, 1.0, slant);
    vec3 blurred = lamps(ray, 0.015 + bend + look.y * (0.12 + 0.5 * look.y)) + room(ray) * (1.0 + look.y);
    vec3 sharp = lamps(ray, 0.008 + bend) + 0.3 * room(ray);
    // Tinted a little, or a matt colour would look chalky.
    vec3 hue = mix(vec3(1.0), albedo / max(max(albedo.r, albedo.g), max(albedo.b, 0.001)), 0.55);
    vec3 gloss = mix(hue * 0.09 * look.y * (1.0 - look.y), 0.66 * albedo + 0.012, look.x);

    vec3 light = albedo * diffuseLight(normal) * (1.0 - 0.82 * look.x)
               + blurred * (gloss + grazing * (0.3 * look.w + 0.15 * look.x))
               + sharp * look.z * (0.012 + 0.05 * albedo.g + 0.4 * grazing);

    // Highlights roll off to white rather than clip.
    light += 0.1 * max(max(light.r, max(light.g, light.b)) - 0.9, 0.0);
    light = mix(light, 1.0 - 0.16 / max(light - 0.2, 0.4), step(0.6, light));
    FRAGCOLOR = vec4(pow(max(light, 0.0), vec3(0.4545)), 1.0);
}
