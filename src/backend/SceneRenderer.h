// Draws a draw list with OpenGL ES. Light and fog are worked out for each vertex and the fragments only copy the
// result, which is what keeps the software renderer at full speed; where the sun casts shadows they also read one
// depth from a shadow map. Edges are smoothed by four samples to a pixel on a graphics card, and by a pass over the
// finished picture on a software renderer.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "backend/Gl.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/RenderSettings.h"

namespace engine {

class SceneRenderer {
public:
    SceneRenderer();

    // Replaces the contents of `target`, with colours multiplied by their alpha. Leaves depth testing, face culling
    // and blending off.
    void Draw(const DrawList& list, const RenderSettings& settings, Color background, const gl::Target& target);

private:
    struct Uploaded {
        std::weak_ptr<const Geometry> source;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    struct ShadowMap {
        ShadowMap();

        gl::Texture depth;
        gl::Framebuffer framebuffer;
    };

    void BindSceneTarget(const gl::Target& target);
    void FinishInto(const gl::Target& target);
    void DrawShadowMap(const DrawList& list, const RenderSettings& settings);
    void DrawSky(const Sky& sky, Color background);
    void DrawBatches(const DrawList& list, const RenderSettings& settings, const gl::Program& program,
                     bool transparent);
    void GatherCasters(const DrawList& list, float reach);
    void SetInstances(const DrawList::Batch& batch, const gl::Buffer& instances);
    void Bind(const Geometry& geometry);
    const gl::Program& Shadowed();

    gl::Program _sky;
    gl::Program _opaque;
    gl::Program _transparent;
    // Compiled when first needed, since each costs the start of the game some milliseconds.
    std::optional<gl::Program> _shadowed;
    std::optional<gl::Program> _caster;
    std::optional<gl::Program> _smoothing;
    gl::VertexArray _noInputs;
    gl::Buffer _instances;
    int _samples;
    std::optional<gl::MultisampleTarget> _multisampled;
    std::optional<gl::Target> _single;  // with depth; the smoothing pass reads it
    std::optional<ShadowMap> _shadowMap;
    std::vector<DrawList::Instance> _casters;  // the opaque instances near enough to cast, batch by batch
    std::vector<DrawList::Batch> _casterBatches;
    gl::Buffer _casterBuffer;
    Mat4 _toShadowMap{1};    // from offsets to the camera to the map's texture coordinates and depth
    float _shadowTexel = 1;  // the side of one of the map's squares, in units
    std::unordered_map<const Geometry*, Uploaded> _uploaded;
};

}  // namespace engine
