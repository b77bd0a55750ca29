// A lit picture behind glass.
// look: saturation, contrast, sepia. detail: blur, noise, rows of pixels, sharpness.
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING vec3 ownPlace;
VARYING vec3 ownFacing;
VARYING vec2 uv;

void MAIN()
{
    // Fewer rows than the number says, or no view would be large enough to show them.
    vec2 cells = detail.z * 0.8 * vec2(aspect, 1.0);
    vec2 cell = floor(uv * cells);
    float cellPixels = 1.0 / (fwidth(uv.y) * cells.y);
    vec2 at = mix(uv, (cell + 0.5) / cells, smoothstep(0.7, 1.6, cellPixels));
    vec2 spread = vec2(1.0 + 1.5 * detail.x - 0.25 * detail.w);
    vec3 color = textureGrad(picture, at, dFdx(uv) * spread, dFdy(uv) * spread).rgb;

    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    color = mix(vec3(grey), color, 1.0 + 1.6 * (look.x - 1.0));
    color = mix(color, grey * vec3(1.25, 1.02, 0.72), 1.5 * look.z);
    // Damped below 1, so that the least contrast is washed out rather than flat grey.
    float contrast = look.y < 1.0 ? mix(0.7, 1.0, look.y) : look.y;
    color = (color - 0.55) * contrast + 0.55;
    color += (fract(sin(dot(cell, vec2(12.99, 78.23))) * 43758.5) - 0.5) * detail.y;

    vec3 normal = normalize(facing);
    vec3 eye = normalize(toEye);
    vec3 ray = normalize(reflect(-eye, normal) + 0.36 * vec3(place.xy, 0.0));
    float sweep = abs(ray.x + 0.36 * ray.y);
    float glare = smoothstep(0.895, 0.905, sweep) * (1.0 - smoothstep(0.8, 1.2, sweep))
                + smoothstep(0.395, 0.405, sweep) * (1.0 - smoothstep(0.3, 0.7, sweep));
    float grazing = pow(1.0 - clamp(dot(normal, eye), 0.0, 1.0), 3.0);
    FRAGCOLOR = vec4(mix(clamp(color, 0.0, 1.0), vec3(0.9, 0.93, 1.0), 0.14 * glare + 0.3 * grazing), 1.0);
}
