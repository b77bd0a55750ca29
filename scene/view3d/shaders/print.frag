// A tinted picture on a see-through ground.
// look: 1 for foil, which catches the light as it turns; 1 for a glow, which covers nothing.
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING vec3 ownPlace;
VARYING vec3 ownFacing;
VARYING vec2 uv;

void MAIN()
{
    vec3 ray = normalize(reflect(-normalize(toEye), normalize(facing)) + 0.6 * vec3(place.xy, 0.0));
    float shine = mix(1.0, 0.88 + 0.18 * sin(9.0 * ray.x + 5.0 * ray.y), look.x);
    vec4 ink = texture(picture, uv, -0.5);
    FRAGCOLOR = vec4(min(ink.rgb * tint.rgb * shine, ink.a), ink.a * (1.0 - look.y)) * tint.a;
}
