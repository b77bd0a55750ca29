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

float band(float at, float from, float to, float blur)
{
    return smoothstep(from - blur, from + blur, at) - smoothstep(to - blur, to + blur, at);
}

// The soft boxes: a broad one to the left, a strip to the right, one overhead, and two coloured rims behind.
vec3 lamps(vec3 ray, float blur)
{
    float sweep = ray.x + 0.42 * ray.y;
    float ahead = smoothstep(-0.25, 0.25 + blur, ray.z) * smoothstep(-0.95, -0.1, ray.y);
    float front = band(sweep, -0.9, -0.38, blur) * (1.5 + 0.9 * sweep)
                + band(sweep, 0.44, 0.82, blur) * max(2.5 - 2.3 * sweep, 0.3)
                + band(sweep, -0.02, 0.06, blur) * 0.6;
    float overhead = smoothstep(0.62 - blur, 0.75 + blur, ray.y) * 2.2;
    float rim = (1.0 - smoothstep(-0.3, 0.3, ray.z)) * band(abs(ray.x), 0.45, 0.92, blur + 0.05);
    return vec3(1.0, 0.98, 0.95) * (1.5 * front * ahead + overhead)
         + rim * mix(vec3(0.7, 1.1, 1.6), vec3(1.5, 1.3, 1.3), step(0.0, ray.x));
}

vec3 room(vec3 direction)
{
    return mix(vec3(0.07, 0.08, 0.12), vec3(0.3, 0.33, 0.42), 0.5 + 0.5 * direction.y);
}

vec3 diffuseLight(vec3 normal)
{
    float key = max(dot(normal, vec3(-0.42, 0.5, 0.76)), 0.0);
    float fill = max(dot(normal, vec3(0.75, 0.15, 0.64)), 0.0);
    float falloff = 1.0 + 0.2 * clamp(place.y - 0.3 * place.x, -1.5, 1.0);
    return room(normal) * 0.7 + (key * vec3(0.66, 0.64, 0.6) + fill * vec3(0.36, 0.38, 0.42)) * falloff;
}

void MAIN()
{
    vec3 normal = normalize(facing);
    vec3 eye = normalize(toEye);
    vec3 side = abs(ownFacing);
    vec2 onSurface = side.z > max(side.x, side.y) ? ownPlace.xy : side.x > side.y ? ownPlace.zy : ownPlace.xz;

    // The lamps are near, so even a flat face sees them move across it.
    vec3 ray = normalize(reflect(-eye, normal) + 0.2 * vec3(place.xy, 0.0));
    vec3 albedo = tint.rgb * tint.rgb * (0.75 + 0.25 * tint.rgb);
    albedo = mix(albedo, vec3(dot(albedo, vec3(0.3, 0.4, 0.3)) + 0.05), 0.45 * look.x * look.w);
    albedo *= 1.0 + detail.x * 2.0 * grain(onSurface * detail.yz);

    float carbon = step(0.9, detail.w);
    float weave = twill(onSurface * mix(110.0, 44.0, carbon), 0.2 * ray.x);
    albedo = mix(albedo, mix(2.0 * albedo, 0.5 * albedo + 0.06, carbon) * weave, max(detail.w, 0.0));
    float hole = 1.0 - smoothstep(0.22, 0.4, length(fract(onSurface * 70.0) - 0.5));
    albedo *= 1.0 - hole * max(-detail.w, 0.0);

    float grazing = pow(1.0 - clamp(dot(normal, eye), 0.0, 1.0), 4.0);
    vec3 blurred = lamps(ray, 0.02 + 0.75 * look.y * look.y + 0.1 * look.y) + room(ray);
    vec3 sharp = lamps(ray, 0.012) + room(ray);
    vec3 gloss = mix(vec3(0.05 * (1.0 - look.y)), (albedo + 0.012) * 0.8, look.x);

    vec3 light = albedo * diffuseLight(normal) * (1.0 - 0.8 * look.x)
               + blurred * (gloss + grazing * (0.12 * look.w + 0.2 * look.x))
               + sharp * look.z * (0.022 + 0.4 * grazing);

    // Highlights roll off to white rather than clip.
    light += 0.1 * max(max(light.r, max(light.g, light.b)) - 0.9, 0.0);
    light = mix(light, 1.0 - 0.16 / max(light - 0.2, 0.4), step(0.6, light));
    FRAGCOLOR = vec4(pow(max(light, 0.0), vec3(0.4545)), 1.0);
}
