/*
 * Holds the GLSL text of the renderer's programs: fixed stages as string constants, and the mesh,
 * sky and water fragment stages as functions that join a version header, defines, shared helpers
 * and a body. The defines choose a surface kind or a detail level when the shader is compiled, so
 * one body serves several programs. Lit surfaces and the sky below the horizon use the same haze
 * formula, so distant ground and water melt into the sky without a seam. Varying names and types
 * must agree between the stages linked together, and attribute locations must agree with the
 * vertex layouts that feed them.
 */
#include "render/gles/Shaders.h"

// The shaders are GLSL laid out by hand inside C++ macros and strings; the formatter would fold them.
// clang-format off
namespace rw {

// The # operator turns the arguments into one string literal, folding line breaks into spaces and
// dropping C++ comments. A body written this way cannot hold preprocessor lines, so the stages
// that need #if are raw strings instead. #version has to stand first and on a line of its own,
// hence the explicit line ends.
#define RW_GLSL(...) "#version 300 es\nprecision highp float;\n" #__VA_ARGS__
#define RW_GLSL_BODY(...) #__VA_ARGS__
// The lighting uniforms every lit program shares: sun, ambient, fog, eye and time.
// Fog thickens with distance and closes completely at uFogEnd, the draw distance, over its last
// quarter, so the end of the drawn world never shows as an edge. The haze it fades into glows with
// the sun's colour looking toward the sun, as the sky's horizon does there.
#define RW_GLSL_LIGHTING                                                                           \
    "uniform vec3 uSunDir; uniform vec3 uSunColor; uniform vec3 uAmbient; uniform vec3 uFogColor;\n" \
    "uniform float uFogDensity; uniform vec3 uEye; uniform float uTime; uniform float uFogEnd;\n"     \
    "float clearness(vec3 w) {\n"                                                                 \
    "    float d = length(w - uEye);\n"                                                           \
    "    return exp(-uFogDensity * d) * clamp(4.0 * (uFogEnd - d) / uFogEnd, 0.0, 1.0);\n"        \
    "}\n"                                                                                        \
    "vec3 haze(vec3 w) {\n"                                                                      \
    "    float t = max(dot(normalize(w - uEye), -uSunDir), 0.0); t *= t; t *= t * t;\n"            \
    "    return uFogColor + uSunColor * (0.3 * t);\n"                                             \
    "}\n"
#define RW_GLSL_LIT(...) "#version 300 es\nprecision highp float;\n" RW_GLSL_LIGHTING #__VA_ARGS__

// An instance brings the first three rows of its world matrix, so a world coordinate is the dot
// product of one row with the position. The last row is taken as (0, 0, 0, 1) and costs no
// attribute.
const char* const Shaders::kMeshVertex = RW_GLSL(
    layout(location = 0) in vec3 aPos; layout(location = 1) in vec3 aNormal; layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec4 iRow0; layout(location = 4) in vec4 iRow1; layout(location = 5) in vec4 iRow2;
    layout(location = 6) in vec4 iTint;
    uniform mat4 uViewProj; uniform float uInflate;
    out vec3 vNormal; out vec4 vColor; out vec3 vWorld;
    void main() {
        vec4 p = vec4(aPos, 1.0);
        // The normal takes the rows' xyz, leaving out the translation in w, since a direction must
        // not move with the object.
        vec3 m = vec3(dot(iRow0.xyz, aNormal), dot(iRow1.xyz, aNormal), dot(iRow2.xyz, aNormal));
        // normalize of a zero vector is undefined in GLSL, hence the test. A zero normal also
        // makes the uInflate push below zero, so such a vertex stays where it is.
        vec3 n = dot(m, m) > 0.0 ? normalize(m) : vec3(0.0);  // zero: welded corners, shaded by face
        vec3 w = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p)) + n * uInflate;
        vWorld = w; vNormal = n; vColor = aColor * iTint;
        gl_Position = uViewProj * vec4(w, 1.0);
    });

// The value noise of the ground detail and the clouds, on an integer hash: a software GPU pays
// dearly for the sine of the usual one-line hash.
#define RW_GLSL_NOISE                                                                          \
    "precision highp int;\n"                                                                   \
    "float hash(vec2 p) {\n"                                                                   \
    "    uvec2 q = uvec2(ivec2(p));\n"                                                         \
    "    uint h = q.x * 374761393u + q.y * 668265263u;\n"                                      \
    "    h = (h ^ (h >> 13u)) * 1274126177u;\n"                                                \
    "    return float((h ^ (h >> 16u)) & 0xffffffu) * (1.0 / 16777215.0);\n"                   \
    "}\n"                                                                                      \
    "float noise(vec2 p) {\n"                                                                  \
    "    vec2 i = floor(p), f = fract(p); f = f * f * (3.0 - 2.0 * f);\n"                      \
    "    return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);\n" \
    "}\n"

// One program per kind of surface: a software GPU runs both sides of every branch, so the ground's
// detail and the welded corners' face normals are only paid where they are drawn.
std::string Shaders::MeshFragment(MeshShading shading, int detail) {
    // DETAIL is defined even when it is 0, because GLSL ES rejects an undefined name in an #if
    // expression. Defines must come after #version and before the body that tests them.
    std::string s = "#version 300 es\nprecision highp float;\n#define DETAIL " + std::to_string(detail) + "\n";
    switch (shading) {
        case MeshShading::Smooth: break;
        case MeshShading::Ground: s += "#define GROUND 1\n"; break;
        case MeshShading::Welded: s += "#define WELDED 1\n"; break;
        // The flat colour needs no light, fog or noise, so this source ends here and `detail`
        // changes nothing in it. The vertex stage's outputs may go unread: GLSL allows a fragment
        // stage to leave them undeclared.
        case MeshShading::Flat: return s + "uniform vec4 uFlat; out vec4 outColor; void main() { outColor = uFlat; }\n";
    }
    // The body calls haze and clearness, so their text must precede it. With uFogEnd at 400 and
    // the density left aside, clearness is 1 up to 300, 0.5 at 350 and 0 at 400. The glow is the
    // sixth power of the cosine to the sun, the same power the sky uses.
    s += RW_GLSL_LIGHTING;
    s += "uniform vec2 uTexOffset;\n";  // the material's texture offset, texture widths
    s += RW_GLSL_NOISE;
    // A raw string keeps the line breaks the #ifdef lines need. The noise d runs from 0 to 1, so
    // the ground's colour is scaled by 0.82 to 1.18 and keeps its average brightness around d =
    // 0.5. Ambient light runs from half strength on a face looking down to full strength on one
    // looking up. uSunDir is the way the light travels, so it is negated to point at the sun.
    s += R"(
in vec3 vNormal; in vec4 vColor; in vec3 vWorld;
out vec4 outColor;
void main() {
#ifdef WELDED
    // Welded corners carry no normal: the face's own, from the slopes, turned towards the eye.
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#endif
    vec3 albedo = vColor.rgb;
#ifdef GROUND
    // Blotches at two scales so grass does not look painted on; the texture is 8 m across.
    vec2 q = vWorld.xz + uTexOffset * 8.0;
#if DETAIL >= 1
    float d = noise(q * 0.35) * 0.6 + noise(q * 2.1) * 0.4;
#else
    float d = noise(q * 0.35);
#endif
    albedo *= 0.82 + 0.36 * d;
#endif
    float diffuse = max(dot(n, -uSunDir), 0.0);
    vec3 hemi = uAmbient * (0.75 + 0.25 * n.y);
    vec3 c = albedo * (hemi + uSunColor * diffuse * 0.85);
    outColor = vec4(mix(haze(vWorld), c, clearness(vWorld)), vColor.a);
}
)";
    return s;
}

// One oversized triangle covers the view without a vertex buffer: the corners come from
// gl_VertexID, so the draw call has to supply three vertices numbered from 0.
const char* const Shaders::kSkyVertex = RW_GLSL(
    out vec2 vNdc;
    void main() {
        // Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3). The long edge passes through
        // (1, 1), so the whole view lies inside and no diagonal seam crosses it.
        vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
        // With w at 1 this is a depth just short of the far plane, so the sky stays behind nearer
        // geometry yet still passes a less-than test against a depth buffer cleared to 1.
        vNdc = p; gl_Position = vec4(p, 0.9999, 1.0);
    });

std::string Shaders::SkyFragment(int detail) {
    std::string s = "#version 300 es\nprecision highp float;\n#define DETAIL " + std::to_string(detail) + "\n";
    s += RW_GLSL_NOISE;
    // The view ray comes from unprojecting the pixel on the far plane and subtracting the eye.
    // Cloud cover moves the noise threshold: at 0 clouds build from 0.7 to 0.95, at 1 from 0.2 to
    // 0.45. The three noise weights sum to 1, and the single layer is squeezed to 0.07 to 0.92 so
    // one threshold suits both. Adding 0.15 to dir.y bounds the stretch of the clouds near the
    // horizon, where they also fade out.
    s += R"(
uniform mat4 uInvViewProj; uniform vec3 uZenith; uniform vec3 uHorizon; uniform vec3 uFogColor;
uniform vec3 uSunDir; uniform vec3 uSunColor; uniform vec3 uAmbient; uniform vec3 uEye; uniform float uTime;
uniform float uCloudCover;
in vec2 vNdc; out vec4 outColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float up = clamp(dir.y, 0.0, 1.0);
    float s = max(dot(dir, -uSunDir), 0.0);
    float s2 = s * s, s6 = s2 * s2 * s2;
    vec3 c = mix(uHorizon, uZenith, pow(up, 0.55));
    // Under the horizon the haze the distant ground fades into, with its glow toward the sun.
    if (dir.y < 0.0) c = mix(uHorizon, uFogColor + uSunColor * (0.3 * s6), clamp(-dir.y * 6.0, 0.0, 1.0));
    // Soft drifting clouds on a dome, lit by the sun's colour on their bright side and by the sky
    // beneath; the more of the sky they cover, the greyer their shade.
    float cloud = 0.0;
    if (dir.y > 0.02) {
        vec2 uv = dir.xz / (dir.y + 0.15) * 2.0 + vec2(uTime * 0.01, 0.0);
#if DETAIL >= 1
        float n = noise(uv) * 0.55 + noise(uv * 2.3) * 0.3 + noise(uv * 5.1) * 0.15;
#else
        float n = noise(uv) * 0.85 + 0.07;
#endif
        float from = 0.7 - 0.5 * uCloudCover;
        cloud = smoothstep(from, from + 0.25, n) * smoothstep(0.02, 0.25, dir.y);
        vec3 lit = uSunColor * 0.75 + vec3(0.3) + uAmbient * 0.15;
        vec3 shade = mix(uHorizon, uZenith, 0.4) * (0.95 - 0.3 * uCloudCover) + uAmbient * 0.15;
        vec3 cloudColor = mix(shade, lit, clamp(0.35 + 0.65 * s2 + 0.4 * (0.8 - n), 0.0, 1.0));
        c = mix(c, cloudColor, cloud * 0.8);
    }
    // The sun's disc, hidden behind a cloud, and its glow over the sky around it.
    c += uSunColor * (pow(s, 900.0) * 3.0 * (1.0 - cloud) + s6 * s6 * 0.18);
    outColor = vec4(c, 1.0);
}
)";
    return s;
}

// Positions are already in world space, so there is no instance matrix. The colour's alpha carries
// the shore value that the fragment stage turns into shallow tint, foam and transparency.
const char* const Shaders::kWaterVertex = RW_GLSL(
    layout(location = 0) in vec3 aPos; layout(location = 2) in vec4 aColor;
    uniform mat4 uViewProj; uniform float uTime;
    out vec3 vWorld; out float vShore;
    void main() {
        vec3 w = aPos;
        // The two swells lift the surface by at most 0.09. The fragment stage repeats their wave
        // numbers, speeds and heights when it works out slopes, so a change here needs the same
        // change there or the shading will no longer follow the shape.
        w.y += 0.05 * sin(w.x * 0.35 + uTime * 1.3) + 0.04 * sin(w.z * 0.5 + uTime * 1.7);
        vWorld = w; vShore = aColor.a;
        gl_Position = uViewProj * vec4(w, 1.0);
    });

// Detail 2: four travelling waves, fresnel, sun glint and foam; 1: two waves, no foam; 0: a flat
// sheet with a fixed sheen, the cheapest water that still reads as water.
std::string Shaders::WaterFragment(int detail) {
    // The body tests DETAIL with == 0 and >= 2, so level 1 is whatever falls between the two.
    std::string s = "#version 300 es\nprecision highp float;\n#define DETAIL " + std::to_string(detail) + "\n";
    s += RW_GLSL_LIGHTING;
    // A slope is the derivative of its wave: 0.05 * sin(0.35 x) gives 0.35 * cos(0.35 x) * 0.05,
    // and the normal leans against it. Foam starts at 0.82 and the sine adds at most 0.08, so a
    // shore value under 0.74 shows none. Every DETAIL branch must declare both fresnel and foam,
    // because the final alpha reads them; with fresnel at 0.3 and no shore that alpha is about
    // 0.83.
    s += R"(
uniform vec3 uZenith; uniform vec3 uHorizon; uniform vec2 uTexOffset;
in vec3 vWorld; in float vShore; out vec4 outColor;
void main() {
    // The water's own colour, lit by the sky's light: darker at dusk, greyer under cloud.
    vec3 deep = vec3(0.05, 0.2, 0.27), shallow = vec3(0.2, 0.42, 0.38);
    vec3 c = mix(deep, shallow, vShore) * (uAmbient * 1.9);
#if DETAIL == 0
    c = mix(c, mix(uHorizon, uZenith, 0.3), 0.4);
    float fresnel = 0.3, foam = 0.0;
#else
    // The ripples are the water's texture, 16 m across: its offset drifts them with the wind.
    vec2 p = vWorld.xz + uTexOffset * 16.0;
    float t = uTime;
    // Ripples as a sum of travelling waves; their slopes bend the normal.
    vec2 g = vec2(0.0);
    g += vec2(0.35, 0.0) * cos(p.x * 0.35 + t * 1.3) * 0.05;
    g += vec2(0.0, 0.5) * cos(p.y * 0.5 + t * 1.7) * 0.04;
#if DETAIL >= 2
    g += vec2(1.3, 0.9) * cos(dot(p, vec2(1.3, 0.9)) + t * 2.3) * 0.02;
    g += vec2(-1.1, 1.9) * cos(dot(p, vec2(-1.1, 1.9)) + t * 2.9) * 0.015;
#endif
    vec3 n = normalize(vec3(-g.x, 1.0, -g.y));
    vec3 v = normalize(uEye - vWorld);
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 4.0);
    vec3 r = reflect(-v, n);
    // The sky it mirrors: its gradient and the glow around the sun, strongest at a glancing look.
    float toward = max(dot(r, -uSunDir), 0.0), t2 = toward * toward, t6 = t2 * t2 * t2;
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(r.y, 0.0, 1.0), 0.55)) + uSunColor * (t6 * t6 * 0.25);
    c = mix(c, sky, 0.25 + 0.6 * fresnel);
    float spec = pow(max(dot(r, -uSunDir), 0.0), 120.0);
    c += uSunColor * spec * 1.2;
#if DETAIL >= 2
    float foam = smoothstep(0.82, 1.0, vShore + 0.08 * sin(p.x * 0.8 + p.y * 0.6 + t * 2.0));
    c = mix(c, vec3(0.92, 0.95, 0.95), foam * 0.6);
#else
    float foam = 0.0;
#endif
#endif
    outColor = vec4(mix(haze(vWorld), c, clearness(vWorld)),
                    mix(0.78, 0.95, fresnel) * (1.0 - 0.5 * vShore * vShore) + foam * 0.3);
}
)";
    return s;
}

// One quad per shadow is laid on the surface around its centre and pulled out along iStretch.
// Corners are expected in -1 to 1, as the fragment stage fades by their distance from 0.
const char* const Shaders::kShadowVertex = RW_GLSL(
    layout(location = 0) in vec2 aCorner;
    layout(location = 1) in vec4 iCenter;  // xyz, radius
    layout(location = 2) in vec4 iNormal;  // xyz, alpha
    layout(location = 3) in vec3 iStretch;  // the reach past the radius away from the sun
    uniform mat4 uViewProj;
    out vec2 vUv; out float vAlpha;
    void main() {
        vec3 n = normalize(iNormal.xyz);
        float reach = length(iStretch);
        // Without a stretch any direction in the surface will do, but a cross product with a
        // nearly parallel axis collapses. The x axis therefore gives way to z once the normal lies
        // close to x.
        vec3 t = reach > 1e-4 ? iStretch / reach : normalize(cross(n, abs(n.x) < 0.9 ? vec3(1, 0, 0) : vec3(0, 0, 1)));
        // With radius 1 and reach 2 the centre moves on by 1 and the half length becomes 2, so the
        // quad runs from -1 to 3 along t: the near edge is unmoved and the far edge gains the full
        // reach. The 0.04 along the normal lifts it off the surface so the two do not flicker in
        // depth.
        vec3 b = cross(n, t);
        // The near edge stays under the caster; the far edge moves on by the reach.
        vec3 w = iCenter.xyz + n * 0.04 + iStretch * 0.5 + t * aCorner.x * (iCenter.w + 0.5 * reach) +
                 b * aCorner.y * iCenter.w;
        vUv = aCorner; vAlpha = iNormal.w;
        gl_Position = uViewProj * vec4(w, 1.0);
    });

const char* const Shaders::kShadowFragment = RW_GLSL(
    in vec2 vUv; in float vAlpha; out vec4 outColor;
    void main() {
        // Full strength holds to 0.35 of the way out and reaches zero at 1, so the quad's corners,
        // at about 1.41, stay invisible.
        float d = length(vUv);
        outColor = vec4(0.0, 0.0, 0.0, vAlpha * (1.0 - smoothstep(0.35, 1.0, d)));
    });

const char* const Shaders::kSpriteVertex = RW_GLSL(
    layout(location = 0) in vec3 aPos; layout(location = 1) in vec2 aUv; layout(location = 2) in vec4 aColor;
    uniform mat4 uViewProj;
    out vec2 vUv; out vec4 vColor;
    void main() { vUv = aUv; vColor = aColor; gl_Position = uViewProj * vec4(aPos, 1.0); });

const char* const Shaders::kSpriteFragment = RW_GLSL(
    in vec2 vUv; in vec4 vColor; out vec4 outColor;
    void main() {
        float d = length(vUv);
        // Beyond the unit circle nothing is written at all, so the quad's corners leave the depth
        // buffer alone too.
        if (d > 1.0) discard;
        outColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, d)));
    });

const char* const Shaders::kUiVertex = RW_GLSL(
    layout(location = 0) in vec2 aPos; layout(location = 1) in vec2 aUv; layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec4 aShape;  // local xy, half size xy
    layout(location = 4) in vec2 aExtra;  // radius, textured
    uniform mat4 uProj;
    out vec2 vUv; out vec4 vColor; out vec4 vShape; out vec2 vExtra;
    void main() { vUv = aUv; vColor = aColor; vShape = aShape; vExtra = aExtra; gl_Position = uProj * vec4(aPos, 0.0, 1.0); });

// One program draws both text and shapes, switched by a per-vertex flag, so a mixed list of them
// needs no change of program.
const char* const Shaders::kUiFragment = RW_GLSL(
    uniform sampler2D uAtlas;
    in vec2 vUv; in vec4 vColor; in vec4 vShape; in vec2 vExtra; out vec4 outColor;
    void main() {
        // The flag is equal at the three corners of a triangle, so interpolation leaves it at 0 or
        // 1 and the halfway test is exact. The atlas supplies coverage in its red channel and the
        // vertex supplies the colour.
        if (vExtra.y > 0.5) {
            float a = texture(uAtlas, vUv).r;
            outColor = vec4(vColor.rgb, vColor.a * a);
            return;
        }
        // Rounded box distance, anti-aliased over one pixel.
        float r = vExtra.x;
        // Folding the position into one quadrant lets one corner stand for four. For a half size
        // of 10 by 10 and radius 0, the point (10, 0) gives q = (0, -10) and d = 0, right on the
        // edge, while the centre gives d = -10.
        vec2 q = abs(vShape.xy) - vShape.zw + vec2(r);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        // On the edge d is 0 and the alpha is halved; half a pixel further in it is full and half
        // a pixel out it is gone. This relies on the local position and half size being given in
        // screen pixels.
        outColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - d, 0.0, 1.0));
    });

}  // namespace rw
// clang-format on
