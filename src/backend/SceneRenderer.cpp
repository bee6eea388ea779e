/*
 * Draws a frame in passes: the shadow map if shadows are on, then the sky or a plain background,
 * the opaque batches, the transparent ones, and last a resolve or smoothing pass into the caller's
 * target. Instance placements are relative to the camera, and so are the view projection and the
 * shadow matrix. DrawShadowMap leaves its matrix and texel size in members that Draw reads
 * afterwards, so it must run first. Bind keeps buffers for each geometry between frames, and Draw
 * drops those whose geometry is gone.
 */
#include "backend/SceneRenderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

// Colours run linearly between vertices while the sky's blend is a curve, so it is drawn in bands.
// An even count puts a row of vertices at height 0, where SkyColor turns from the bottom colour to
// the top one.
constexpr int kSkyBands = 8;
constexpr GLuint kFirstInstanceInput = 3;
// The mesh shader reads eight: the placement's columns at locations 3 to 6, then tint, rim,
// emission and style at 7 to 10. DrawList::Instance must hold them in that order without gaps.
constexpr GLuint kInstanceInputs = sizeof(DrawList::Instance) / sizeof(Vec4);

// Shared by the sky and the fog, so that what is far away fades into exactly what lies behind it.
constexpr char kSkyColor[] = R"(
uniform vec4 skyTop, skyBottom;
vec3 SkyColor(vec3 middle, float screenY) {
    vec4 edge = screenY > 0.0 ? skyTop : skyBottom;
    float t = min(abs(screenY), 1.0);
    return mix(middle, edge.rgb, edge.a * t * (1.0 + t) * 0.5);
})";

// Corners come from the vertex number alone: with 8 bands, vertex 5 lies at x = 1 and y = 2 / 8 *
// 2 - 1 = -0.5.
constexpr char kSkyVertex[] = R"(
uniform vec4 background;
uniform float bands;
out vec4 color;
void main() {
    vec2 corner = vec2(float(gl_VertexID % 2), float(gl_VertexID / 2) / bands) * 2.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
    color = vec4(SkyColor(background.rgb, corner.y), 1.0);
})";

// With SHADOWS defined it also gives the colour of the same vertex out of the sun, and where that vertex lies in the
// shadow map; each fragment then chooses between the two.
constexpr char kMeshVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 paint;
layout(location = 3) in mat4 placement;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 rim;
layout(location = 9) in vec4 emission;
layout(location = 10) in vec4 style;  // lit, fogged, covering, hardness

uniform mat4 viewProjection;
uniform vec3 toLight;
uniform vec4 lightColor, ambientUp, ambientDown, sceneRim, fogColor;
uniform vec4 fogTerms;  // linear slope and offset, density, squared density
uniform float fogFree;

out vec4 color;
out vec3 softness;
#ifdef SHADOWS
uniform mat4 toShadowMap;
uniform vec4 shadowTerms;  // strength, distance of the fade's end, length of the fade, offset along the normal
out vec4 shadowedColor;
out vec4 shadowPlace;  // in the map, and how much of the shadow shows
#endif

vec3 fromCamera, normal, haze;
vec4 base;
float range, clarity;

vec4 Shade(float sun) {
    vec3 light = mix(ambientDown.rgb, ambientUp.rgb, normal.y * 0.5 + 0.5) + lightColor.rgb * sun;
    float edge = 1.0 - abs(dot(normal, fromCamera)) / range;
    vec3 lit = base.rgb * light + (sceneRim.rgb * sceneRim.a * edge + rim.rgb * rim.a) * edge * edge;
    vec3 shade = mix(base.rgb, lit, style.x * (1.0 - normalAndGlow.w)) + emission.rgb * emission.a;
    shade = mix(min(shade, 1.0), haze * style.z, (1.0 - clarity) * style.y);
    return vec4(shade, style.z) * clamp(base.a, 0.0, 1.0);
}

void main() {
    fromCamera = (placement * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(fromCamera, 1.0);
    range = length(fromCamera);

    // The cofactors carry a normal correctly through uneven scales.
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * normalAndGlow.xyz;
    normal *= sign(dot(x, cross(y, z))) / max(length(normal), 1e-20);

    base = paint * tint;
    float depth = max(range - fogFree, 0.0);
    clarity = clamp(range * fogTerms.x + fogTerms.y, 0.0, 1.0) * exp(-depth * (fogTerms.z + depth * fogTerms.w));
    haze = SkyColor(fogColor.rgb, gl_Position.y / max(gl_Position.w, 1e-3));

    float sun = max(dot(normal, toLight) * 0.8 + 0.2, 0.0);
    color = Shade(sun);
    softness = style.w > 0.0 ? vec3(normalAndGlow.xy, style.w) : vec3(0.0, 0.0, 1.0);
#ifdef SHADOWS
    shadowedColor = Shade(sun * (1.0 - shadowTerms.x));
    shadowPlace.xyz = (toShadowMap * vec4(fromCamera + normal * shadowTerms.w, 1.0)).xyz;
    shadowPlace.w = clamp((shadowTerms.y - range) / shadowTerms.z, 0.0, 1.0);
#endif
})";

// Only depth, as seen from the sun.
constexpr char kCasterVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in mat4 placement;
uniform mat4 toShadowMap;
void main() { gl_Position = toShadowMap * (placement * vec4(position, 1.0)); })";

constexpr char kNoFragment[] = R"(
void main() {})";

// The sampler compares depths itself and gives the lit share. As shadowPlace.w falls to 0 the
// shadow fades out: full shadow at w = 0.25 still counts as 0.75 sunlit.
constexpr char kShadowedFragment[] = R"(
uniform highp sampler2DShadow shadowMap;
in vec4 color;
in vec4 shadowedColor;
in vec4 shadowPlace;
out vec4 pixel;
void main() {
    float sunlit = mix(1.0, texture(shadowMap, shadowPlace.xyz), shadowPlace.w);
    pixel = mix(shadowedColor, color, sunlit);
})";

// One triangle with corners (-1, -1), (-1, 3) and (3, -1) covers the whole screen without any
// vertex buffer.
constexpr char kFullScreenVertex[] = R"(
void main() { gl_Position = vec4(float(gl_VertexID / 2) * 4.0 - 1.0, float(gl_VertexID % 2) * 4.0 - 1.0, 0.0, 1.0); })";

// Each pixel takes the average of four: a blur of half a pixel, which leaves flat surfaces as they are and softens the
// steps along edges. On a software renderer every read of every pixel costs, and edge-seeking filters that read nine
// times cost more than the four samples they replace; one read costs about a third as much.
constexpr char kSmoothingFragment[] = R"(
uniform sampler2D scene;
out vec4 pixel;
void main() { pixel = texture(scene, (gl_FragCoord.xy + 0.5) / vec2(textureSize(scene, 0))); })";

constexpr char kPlainFragment[] = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

// For soft surfaces the normal's x and y serve as the distance from the middle. At a squared
// distance of 0.5, hardness 1 gives a cover of 0.5 and a quarter of the colour; hardness 4 still
// gives all of it. Hard surfaces send (0, 0, 1), which gives a cover of 1.
constexpr char kSoftFragment[] = R"(
in vec4 color;
in vec3 softness;
out vec4 pixel;
void main() {
    float cover = clamp((1.0 - dot(softness.xy, softness.xy)) * softness.z, 0.0, 1.0);
    pixel = color * (cover * cover);
})";

constexpr int kShadowMapSide = 1024;

// The defines come first so that the source's #ifdef sees them, and SkyColor stands before the
// code that calls it.
std::string WithSky(std::string_view source, std::string_view defines = "") {
    return fmt::format("{}{}{}", defines, kSkyColor, source);
}

// The program must be in use already, since glUniform writes to the current program whichever one
// the location came from.
void SetColor(const gl::Program& program, const char* name, Color color) {
    glUniform4f(program.Uniform(name), color.r, color.g, color.b, color.a);
}

void SetSky(const gl::Program& program, const Sky& sky) {
    SetColor(program, "skyTop", sky.top);
    SetColor(program, "skyBottom", sky.bottom);
}

// The mesh shader computes one formula for every mode, and the unused terms are neutral: {0, 1, 0,
// 0} leaves everything clear. Linear fog from 10 to 30 gives a slope of -0.05 and an offset of
// 1.5, so at distance 20 half of the surface shows.
Vec4 FogTerms(const RenderSettings& settings) {
    if (!settings.fog) return {0, 1, 0, 0};
    const float density = std::max(settings.fogDensity, 0.0f);
    if (settings.fogMode == FogMode::Exponential) return {0, 1, density, 0};
    if (settings.fogMode == FogMode::ExponentialSquared) return {0, 1, 0, density * density};
    // Keeps the division finite when the end is not beyond the start; the fog then sets in almost
    // at once at the end distance.
    const float length = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-3f);
    return {-1 / length, settings.fogEndDistance / length, 0, 0};
}

// The light is fixed to the camera; this is where it comes from in the world.
Vec3 ToLight(const View& view, const RenderSettings& settings) {
    return view.rotation * glm::normalize(settings.lighting.from);
}

void SetScene(const gl::Program& program, const View& view, const RenderSettings& settings) {
    const Mat4 viewProjection = view.RelativeProjection();
    const Vec3 toLight = ToLight(view, settings);
    const Vec4 fog = FogTerms(settings);
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(program.Uniform("toLight"), 1, &toLight.x);
    glUniform4fv(program.Uniform("fogTerms"), 1, &fog.x);
    glUniform1f(program.Uniform("fogFree"), settings.fogFreeDistance);
    SetColor(program, "lightColor", settings.lighting.color);
    SetColor(program, "ambientUp", settings.lighting.ambientUp);
    SetColor(program, "ambientDown", settings.lighting.ambientDown);
    SetColor(program, "sceneRim", settings.lighting.rim);
    SetColor(program, "fogColor", settings.fogColor);
    SetSky(program, settings.sky);
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

SceneRenderer::ShadowMap::ShadowMap() : depth(gl::MakeTexture(GL_DEPTH_COMPONENT24, kShadowMapSide, kShadowMapSide)) {
    // These calls act on the bound texture, so they count on MakeTexture leaving the new one
    // bound. The comparison mode is what lets the shader read it through a sampler2DShadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
}

SceneRenderer::SceneRenderer()
    : _sky(WithSky(kSkyVertex), kPlainFragment),
      _opaque(WithSky(kMeshVertex), kPlainFragment),
      _transparent(WithSky(kMeshVertex), kSoftFragment),
      _samples(gl::SamplesForDriver()) {}

void SceneRenderer::Draw(const DrawList& list, const RenderSettings& settings, Color background,
                         const gl::Target& target) {
    // Entries are found by address, and a new geometry may be given the address of a freed one.
    // Without this sweep it would be drawn with the old one's buffers.
    std::erase_if(_uploaded, [](const auto& entry) { return entry.second.source.expired(); });
    gl::Upload(GL_ARRAY_BUFFER, _instances, list.instances(), GL_STREAM_DRAW);
    const bool shadows = settings.shadows.strength > 0;
    // Has to come before the scene's target is bound, as it binds its own framebuffer and
    // viewport.
    if (shadows) DrawShadowMap(list, settings);

    BindSceneTarget(target);
    // A scissor left on would confine the clear below to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);

    const bool hasSky = settings.sky.top.a > 0 || settings.sky.bottom.a > 0;
    glClearColor(background.r, background.g, background.b, background.a);
    // The sky covers every pixel, so clearing the colour as well would be wasted work.
    glClear(GL_DEPTH_BUFFER_BIT | (hasSky ? 0 : GL_COLOR_BUFFER_BIT));
    // Drawn before the depth test is switched on, so it leaves the cleared depths untouched and
    // everything lands in front of it.
    if (hasSky) DrawSky(settings.sky, background);

    glEnable(GL_DEPTH_TEST);
    if (shadows) {
        const gl::Program& program = Shadowed();
        program.Use();
        // The last quarter of the distance fades: with shadows up to 40, the fade runs from 30 to
        // 40 and half of the shadow shows at 35. The offset of one and a half texels along the
        // normal keeps surfaces from shading themselves.
        const Vec4 terms{settings.shadows.strength, settings.shadows.distance, settings.shadows.distance * 0.25f,
                         _shadowTexel * 1.5f};
        glUniform4fv(program.Uniform("shadowTerms"), 1, &terms.x);
        glUniformMatrix4fv(program.Uniform("toShadowMap"), 1, GL_FALSE, &_toShadowMap[0][0]);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _shadowMap->depth.id());
        glUniform1i(program.Uniform("shadowMap"), 0);
        DrawBatches(list, settings, program, /*transparent=*/false);
    } else {
        DrawBatches(list, settings, _opaque, /*transparent=*/false);
    }

    // One blend function serves both kinds: an additive surface is one that covers nothing.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones but do not hide each other; they blend
    // in the order of the list.
    glDepthMask(GL_FALSE);
    DrawBatches(list, settings, _transparent, /*transparent=*/true);
    // Must be restored, because glClear leaves the depths alone while the mask is off.
    glDepthMask(GL_TRUE);

    for (GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    glBindVertexArray(0);
    FinishInto(target);
}

// Keeps its buffers between frames and makes new ones only when the target's size changes.
// FinishInto must take the branch with the same `_samples`.
void SceneRenderer::BindSceneTarget(const gl::Target& target) {
    if (_samples > 1) {
        if (!_multisampled || !_multisampled->Fits(target))
            _multisampled.emplace(target.width(), target.height(), _samples);
        _multisampled->Bind();
    } else {
        if (!_single || _single->width() != target.width() || _single->height() != target.height())
            _single.emplace(target.width(), target.height(), 1, gl::Target::Depth::Attached);
        _single->Bind();
    }
}

void SceneRenderer::FinishInto(const gl::Target& target) {
    if (_samples > 1) return _multisampled->ResolveInto(target);
    if (!_smoothing) _smoothing.emplace(kFullScreenVertex, kSmoothingFragment);
    // Draw has switched blending and depth testing off by now, so the triangle replaces each pixel
    // of the target.
    target.Bind();
    _smoothing->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _single->texture());
    glUniform1i(_smoothing->Uniform("scene"), 0);
    glBindVertexArray(_noInputs.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

const gl::Program& SceneRenderer::Shadowed() {
    if (!_shadowed) _shadowed.emplace(WithSky(kMeshVertex, "#define SHADOWS\n"), kShadowedFragment);
    return *_shadowed;
}

// The map covers what the camera sees up to the shadows' distance, seen along the light, and reaches back toward the
// light for what may stand between. Its squares stay put in the world while the camera only moves, so that the edges
// of shadows do not crawl.
void SceneRenderer::DrawShadowMap(const DrawList& list, const RenderSettings& settings) {
    const View& view = list.view();
    const Vec3 along = -ToLight(view, settings);
    // A light that falls almost straight down is nearly parallel to the up axis, and their cross
    // product would be too short to normalize, so another axis takes its place.
    const Vec3 side = glm::normalize(glm::cross(std::abs(along.y) < 0.99f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}, along));
    // The three axes are perpendicular and of length 1, so the transpose is the inverse: it turns
    // world directions into the light's, with z growing away from the light.
    const glm::mat3 toLightSpace = glm::transpose(glm::mat3(side, glm::cross(along, side), along));

    Vec3 least{std::numeric_limits<float>::max()};
    Vec3 most{std::numeric_limits<float>::lowest()};
    // Takes the eight corners of the visible space, from the near clip to the shadows' end or the
    // far clip, and finds the box around them in the light's axes. The points are offsets from the
    // camera.
    for (const float distance : {view.nearClip, std::min(settings.shadows.distance, view.farClip)}) {
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            const Vec3 point = toLightSpace * (view.rotation * (Vec3(corner * view.spread, 1) * distance));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }
    least.z -= settings.shadows.distance;

    // The larger side serves for both, which makes the texels square.
    const float width = std::max(most.x - least.x, most.y - least.y);
    _shadowTexel = width / kShadowMapSide;
    const Vec2 cameraInLight{toLightSpace * view.position};
    // Rounds the middle to whole texels in the world, then makes it relative again. With texels of
    // 0.1, the camera at 5.03 and the box's middle at 2, 7.03 becomes 7 and the result is 1.97.
    const Vec2 middle =
        glm::round((cameraInLight + (Vec2(least) + Vec2(most)) * 0.5f) / _shadowTexel) * _shadowTexel - cameraInLight;
    Mat4 lens{1};
    // Maps the box onto -1 to 1 on each axis: with width 20 and middle 2, x = 12 gives 12 * 0.1 -
    // 0.2 = 1.
    lens[0][0] = lens[1][1] = 2 / width;
    lens[2][2] = 2 / (most.z - least.z);
    lens[3] = Vec4{middle * (-2 / width), -(most.z + least.z) / (most.z - least.z), 1};
    const Mat4 toClip = lens * Mat4(toLightSpace);
    // Halves and then shifts by a half, from clip space's -1 to 1 to the 0 to 1 of texture
    // coordinates and depth. Casters are drawn with toClip, as OpenGL does this step itself while
    // drawing.
    const Mat4 toUnit = glm::translate(Mat4{1}, Vec3{0.5f}) * glm::scale(Mat4{1}, Vec3{0.5f});
    _toShadowMap = toUnit * toClip;

    if (!_shadowMap) _shadowMap.emplace();
    if (!_caster) _caster.emplace(kCasterVertex, kNoFragment);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowMap->framebuffer.id());
    glViewport(0, 0, kShadowMapSide, kShadowMapSide);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more so on slanted surfaces, so that a lit
    // surface does not fall behind its own depth.
    glPolygonOffset(2, 4);
    _caster->Use();
    glUniformMatrix4fv(_caster->Uniform("toShadowMap"), 1, GL_FALSE, &toClip[0][0]);
    // Both sides cast, so mirrored and two-sided batches need no care of their own here.
    glDisable(GL_CULL_FACE);
    GatherCasters(list, settings.shadows.distance);
    for (const DrawList::Batch& batch : _casterBatches) {
        Bind(*batch.geometry);
        SetInstances(batch, _casterBuffer);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.geometry->indices.size()), GL_UNSIGNED_INT,
                                nullptr, batch.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
}

// The light comes from the camera's side, so what stands farther off than the shadows reach can only shade what lies
// farther still. Leaving it out spares the software renderer most of the shadows' cost, which is in the vertices.
void SceneRenderer::GatherCasters(const DrawList& list, float reach) {
    _casters.clear();
    _casterBatches.clear();
    const std::span<const DrawList::Instance> instances = list.instances();
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.transparent) continue;
        // The kept instances are packed together, so each batch gets a new start and count within
        // `_casters`.
        const auto first = static_cast<int>(_casters.size());
        for (int i = batch.first; i < batch.first + batch.count; ++i) {
            const Mat4& placement = instances[i].placement;
            // Scales the bounding radius by the longest axis: radius 0.5 under scales 1, 3 and 2
            // becomes 1.5. With a reach of 40, an instance centred at 41 is then kept, since 39.5
            // is within it.
            const float stretch = std::max(
                {glm::length(Vec3(placement[0])), glm::length(Vec3(placement[1])), glm::length(Vec3(placement[2]))});
            const Vec3 center{placement * Vec4(batch.geometry->center, 1)};
            if (glm::length(center) - batch.geometry->radius * stretch <= reach) _casters.push_back(instances[i]);
        }
        const int count = static_cast<int>(_casters.size()) - first;
        // A batch with no instance left is dropped, which saves its draw call.
        if (count > 0) _casterBatches.push_back({.geometry = batch.geometry, .first = first, .count = count});
    }
    // A separate buffer, because the scene passes still need the full list in `_instances`.
    gl::Upload(GL_ARRAY_BUFFER, _casterBuffer, _casters, GL_STREAM_DRAW);
}

void SceneRenderer::DrawSky(const Sky& sky, Color background) {
    _sky.Use();
    SetSky(_sky, sky);
    SetColor(_sky, "background", background);
    glUniform1f(_sky.Uniform("bands"), kSkyBands);
    glBindVertexArray(_noInputs.id());
    // Two vertices for each of the 9 rows that bound 8 bands, 18 in all.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kSkyBands + 1));
}

void SceneRenderer::DrawBatches(const DrawList& list, const RenderSettings& settings, const gl::Program& program,
                                bool transparent) {
    program.Use();
    SetScene(program, list.view(), settings);

    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.transparent != transparent) continue;
        Bind(*batch.geometry);
        // Set for each batch, since the state of the one before would otherwise carry over.
        Switch(GL_CULL_FACE, !batch.geometry->twoSided);
        // Space is left-handed, so a front face appears clockwise.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        SetInstances(batch, _instances);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.geometry->indices.size()), GL_UNSIGNED_INT,
                                nullptr, batch.count);
    }
}

// The draw call takes no first instance, so the attributes are pointed at the batch's start
// instead. With instances of 128 bytes, input 2 of a batch starting at 10 lies at 10 * 128 + 32 =
// 1312. This changes the bound vertex array, so Bind must come first, and it is repeated for each
// batch.
void SceneRenderer::SetInstances(const DrawList::Batch& batch, const gl::Buffer& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances.id());
    for (GLuint i = 0; i < kInstanceInputs; ++i) {
        const size_t offset = batch.first * sizeof(DrawList::Instance) + i * sizeof(Vec4);
        gl::SetAttribute(kFirstInstanceInput + i, 4, GL_FLOAT, sizeof(DrawList::Instance), offset);
    }
}

void SceneRenderer::Bind(const Geometry& geometry) {
    const auto [entry, isNew] = _uploaded.try_emplace(&geometry);
    Uploaded& uploaded = entry->second;
    glBindVertexArray(uploaded.layout.id());
    // Unchanging geometry is uploaded once; changing geometry is uploaded again at every Bind, in
    // the shadow pass as well as in the scene's.
    if (!isNew && !geometry.changes) return;

    const GLenum usage = geometry.changes ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    gl::Upload(GL_ARRAY_BUFFER, uploaded.vertices, geometry.vertices, usage);
    // The index buffer's binding belongs to the vertex array, which is why the layout is bound
    // before the uploads.
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, geometry.indices, usage);
    if (!isNew) return;

    // The geometry must be owned by a shared_ptr. Otherwise this pointer is empty, and the next
    // Draw throws the entry away and uploads anew.
    uploaded.source = geometry.weak_from_this();
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    // Four floats, read by the shader as normalAndGlow, so the glow must directly follow the
    // normal in Vertex.
    gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // Moves these inputs on once for each instance and not for each vertex. The layout remembers
    // it, so once is enough, while SetInstances moves the pointers.
    for (GLuint i = 0; i < kInstanceInputs; ++i) glVertexAttribDivisor(kFirstInstanceInput + i, 1);
}

}  // namespace engine
