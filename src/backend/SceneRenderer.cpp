#include "backend/SceneRenderer.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kSkyBands = 8;
constexpr GLuint kFirstInstanceInput = 3;
constexpr GLuint kInstanceInputs = sizeof(DrawList::Instance) / sizeof(Vec4);

// Shared by the sky and the fog, so that what is far away fades into exactly what lies behind it.
constexpr char kSkyColor[] = R"(
uniform vec4 skyTop, skyBottom;
vec3 SkyColor(vec3 middle, float screenY) {
    vec4 edge = screenY > 0.0 ? skyTop : skyBottom;
    float t = min(abs(screenY), 1.0);
    return mix(middle, edge.rgb, edge.a * t * (1.0 + t) * 0.5);
})";

constexpr char kSkyVertex[] = R"(
uniform vec4 background;
uniform float bands;
out vec4 color;
void main() {
    vec2 corner = vec2(float(gl_VertexID % 2), float(gl_VertexID / 2) / bands) * 2.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
    color = vec4(SkyColor(background.rgb, corner.y), 1.0);
})";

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

void main() {
    vec3 fromCamera = (placement * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(fromCamera, 1.0);
    float range = length(fromCamera);

    // The cofactors carry a normal correctly through uneven scales.
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * normalAndGlow.xyz;
    normal *= sign(dot(x, cross(y, z))) / max(length(normal), 1e-20);

    vec4 base = paint * tint;
    float sun = max(dot(normal, toLight) * 0.8 + 0.2, 0.0);
    vec3 light = mix(ambientDown.rgb, ambientUp.rgb, normal.y * 0.5 + 0.5) + lightColor.rgb * sun;
    float edge = 1.0 - abs(dot(normal, fromCamera)) / range;
    vec3 lit = base.rgb * light + (sceneRim.rgb * sceneRim.a * edge + rim.rgb * rim.a) * edge * edge;
    vec3 shade = mix(base.rgb, lit, style.x * (1.0 - normalAndGlow.w)) + emission.rgb * emission.a;

    float depth = max(range - fogFree, 0.0);
    float clarity = clamp(range * fogTerms.x + fogTerms.y, 0.0, 1.0) * exp(-depth * (fogTerms.z + depth * fogTerms.w));
    vec3 haze = SkyColor(fogColor.rgb, gl_Position.y / max(gl_Position.w, 1e-3));
    shade = mix(min(shade, 1.0), haze * style.z, (1.0 - clarity) * style.y);

    color = vec4(shade, style.z) * clamp(base.a, 0.0, 1.0);
    softness = style.w > 0.0 ? vec3(normalAndGlow.xy, style.w) : vec3(0.0, 0.0, 1.0);
})";

constexpr char kPlainFragment[] = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

constexpr char kSoftFragment[] = R"(
in vec4 color;
in vec3 softness;
out vec4 pixel;
void main() {
    float cover = clamp((1.0 - dot(softness.xy, softness.xy)) * softness.z, 0.0, 1.0);
    pixel = color * (cover * cover);
})";

std::string WithSky(std::string_view source) { return fmt::format("{}{}", kSkyColor, source); }

void SetColor(const gl::Program& program, const char* name, Color color) {
    glUniform4f(program.Uniform(name), color.r, color.g, color.b, color.a);
}

void SetSky(const gl::Program& program, const Sky& sky) {
    SetColor(program, "skyTop", sky.top);
    SetColor(program, "skyBottom", sky.bottom);
}

Vec4 FogTerms(const RenderSettings& settings) {
    if (!settings.fog) return {0, 1, 0, 0};
    const float density = std::max(settings.fogDensity, 0.0f);
    if (settings.fogMode == FogMode::Exponential) return {0, 1, density, 0};
    if (settings.fogMode == FogMode::ExponentialSquared) return {0, 1, 0, density * density};
    const float length = std::max(settings.fogEndDistance - settings.fogStartDistance, 1e-3f);
    return {-1 / length, settings.fogEndDistance / length, 0, 0};
}

void SetScene(const gl::Program& program, const View& view, const RenderSettings& settings) {
    const Mat4 viewProjection = view.RelativeProjection();
    const Vec3 toLight = view.rotation * glm::normalize(settings.lighting.from);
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

SceneRenderer::SceneRenderer()
    : _sky(WithSky(kSkyVertex), kPlainFragment),
      _opaque(WithSky(kMeshVertex), kPlainFragment),
      _transparent(WithSky(kMeshVertex), kSoftFragment) {}

void SceneRenderer::Draw(const DrawList& list, const RenderSettings& settings, Color background,
                         const gl::Target& target) {
    std::erase_if(_uploaded, [](const auto& entry) { return entry.second.source.expired(); });
    if (!_samples || !_samples->Fits(target)) _samples.emplace(target.width(), target.height());
    _samples->Bind();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);

    const bool hasSky = settings.sky.top.a > 0 || settings.sky.bottom.a > 0;
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_DEPTH_BUFFER_BIT | (hasSky ? 0 : GL_COLOR_BUFFER_BIT));
    if (hasSky) DrawSky(settings.sky, background);

    gl::Upload(GL_ARRAY_BUFFER, _instances, list.instances(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    DrawBatches(list, settings, /*transparent=*/false);

    // One blend function serves both kinds: an additive surface is one that covers nothing.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(list, settings, /*transparent=*/true);
    glDepthMask(GL_TRUE);

    for (GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    glBindVertexArray(0);
    _samples->ResolveInto(target);
}

void SceneRenderer::DrawSky(const Sky& sky, Color background) {
    _sky.Use();
    SetSky(_sky, sky);
    SetColor(_sky, "background", background);
    glUniform1f(_sky.Uniform("bands"), kSkyBands);
    glBindVertexArray(_noInputs.id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * (kSkyBands + 1));
}

void SceneRenderer::DrawBatches(const DrawList& list, const RenderSettings& settings, bool transparent) {
    const gl::Program& program = transparent ? _transparent : _opaque;
    program.Use();
    SetScene(program, list.view(), settings);

    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.transparent != transparent) continue;
        Bind(*batch.geometry);
        Switch(GL_CULL_FACE, !batch.geometry->twoSided);
        // Space is left-handed, so a front face appears clockwise.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

        glBindBuffer(GL_ARRAY_BUFFER, _instances.id());
        for (GLuint i = 0; i < kInstanceInputs; ++i) {
            const size_t offset = batch.first * sizeof(DrawList::Instance) + i * sizeof(Vec4);
            gl::SetAttribute(kFirstInstanceInput + i, 4, GL_FLOAT, sizeof(DrawList::Instance), offset);
        }
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.geometry->indices.size()), GL_UNSIGNED_INT,
                                nullptr, batch.count);
    }
}

void SceneRenderer::Bind(const Geometry& geometry) {
    const auto [entry, isNew] = _uploaded.try_emplace(&geometry);
    Uploaded& uploaded = entry->second;
    glBindVertexArray(uploaded.layout.id());
    if (!isNew && !geometry.changes) return;

    const GLenum usage = geometry.changes ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    gl::Upload(GL_ARRAY_BUFFER, uploaded.vertices, geometry.vertices, usage);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, geometry.indices, usage);
    if (!isNew) return;

    uploaded.source = geometry.weak_from_this();
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    for (GLuint i = 0; i < kInstanceInputs; ++i) glVertexAttribDivisor(kFirstInstanceInput + i, 1);
}
