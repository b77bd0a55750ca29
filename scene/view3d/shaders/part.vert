// Hands every fragment shader the same values. Grain is laid out in the mesh's own space, so it turns with it.
VARYING vec3 place;
VARYING vec3 facing;
VARYING vec3 toEye;
VARYING vec3 ownPlace;
VARYING vec3 ownFacing;
VARYING vec2 uv;

void MAIN()
{
    place = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    facing = NORMAL_MATRIX * NORMAL;
    toEye = CAMERA_POSITION - place;
    ownPlace = VERTEX;
    ownFacing = NORMAL;
    uv = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
