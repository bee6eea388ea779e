// Draws a draw list with OpenGL ES. Light and fog are worked out for each vertex and the fragments only copy the
// result, which is what keeps the software renderer at full speed.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "backend/Gl.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/RenderSettings.h"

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

    void DrawSky(const Sky& sky, Color background);
    void DrawBatches(const DrawList& list, const RenderSettings& settings, bool transparent);
    void Bind(const Geometry& geometry);

    gl::Program _sky;
    gl::Program _opaque;
    gl::Program _transparent;
    gl::VertexArray _noInputs;
    gl::Buffer _instances;
    std::optional<gl::MultisampleTarget> _samples;
    std::unordered_map<const Geometry*, Uploaded> _uploaded;
};
