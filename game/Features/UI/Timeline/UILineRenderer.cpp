/*
 * Draws a straight, thick line from one rectangle towards another, cut off at a progress between 0
 * and 1. The setters only store values and mark the vertices dirty; `PopulateMesh` does the
 * geometry.
 */
#include "game/Features/UI/Timeline/UILineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"

#include <algorithm>

void UILineRenderer::SetEnds(Engine::UI::RectTransform* fromRect, Engine::UI::RectTransform* targetRect) {
    from = fromRect ? Engine::Ref<Engine::UI::RectTransform>(*fromRect) : Engine::Ref<Engine::UI::RectTransform>();
    target = targetRect ? Engine::Ref<Engine::UI::RectTransform>(*targetRect) : Engine::Ref<Engine::UI::RectTransform>();
    SetVerticesDirty();
}

void UILineRenderer::SetLineProgress(float progress) {
    // Stored as given; the clamp to 0..1 happens when the mesh is built.
    lineProgress = progress;
    SetVerticesDirty();
}

void UILineRenderer::SetLineThickness(float thickness) {
    lineThickness = thickness;
    SetVerticesDirty();
}

void UILineRenderer::PopulateMesh(Engine::UI::MeshBuilder& mesh, const Engine::UI::MeshContext& context) {
    // Cleared before the check of the ends, so a line that loses one leaves no old mesh behind.
    mesh.Clear();
    Engine::UI::RectTransform* start = from.Get();
    Engine::UI::RectTransform* end = target.Get();
    if (!start || !end) return;
    const glm::vec2 s = start->GetRect().Center();
    end->GetRect(); // settles where the target stands
    glm::vec3 world = end->GetTransform().Position();
    world.z = 0.0f;
    // The target is brought into the start's local space, in which all the corners below are
    // given.
    const glm::vec3 local = start->GetTransform().InverseTransformPoint(world);
    const glm::vec2 d(local.x - s.x, local.y - s.y);
    const float length = glm::length(d);
    // Ends that nearly coincide get a zero direction instead of a division by almost zero, and the
    // quad collapses to no width.
    const glm::vec2 n = length > 0.00001f ? d / length : glm::vec2(0.0f);
    const glm::vec2 e = s + d * std::clamp(lineProgress, 0.0f, 1.0f);
    // Half the thickness, at right angles to the line. From (0, 0) to (300, 0) at progress 0.5 and
    // thickness 10, `o` is (0, 5) and `e` is (150, 0), so the corners are (0, ±5) and (150, ±5).
    const glm::vec2 o = glm::vec2(-n.y, n.x) * (lineThickness / 2.0f);
    const Engine::Color32 color = VertexColor();
    // A plain colour: every corner on the atlas's white.
    const Engine::UI::AtlasRegion& white = context.atlas.White();
    const glm::vec2 uv = (white.uvMin + white.uvMax) * 0.5f;
    const std::uint32_t first = mesh.AddVertex(s - o, color, uv);
    mesh.AddVertex(s + o, color, uv);
    mesh.AddVertex(e - o, color, uv);
    mesh.AddVertex(e + o, color, uv);
    // The two triangles share the edge between the second and third corners and wind the same way;
    // reordering the vertices above would break both.
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 1, first + 3);
}

void UILineRenderer::Describe(Engine::Serialization::TypeBuilder<UILineRenderer>& type) {
    type.Base<Engine::UI::Graphic>();
    type.Field("from", &UILineRenderer::from);
    type.Field("target", &UILineRenderer::target);
    type.Field("lineThickness", &UILineRenderer::lineThickness);
    type.Field("lineProgress", &UILineRenderer::lineProgress);
}
