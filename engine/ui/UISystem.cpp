/*
 * Takes the interface through a frame and sends pointer events into it. OnBeforeRender sizes the
 * root canvases, runs the waiting hooks, walks the objects to fill each canvas's draw list with
 * one slot per graphic, and rebuilds the triangles of lists that changed. DrawOverlay then copies
 * those triangles into one batch that uses the atlas. Hit tests read the same slots from the top
 * down, so they answer for the layout of the last pass. The sorted `_drawOrder` links all of this
 * and is refilled by every Gather.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Pointers.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ClippedPolygon.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace Engine::UI {

namespace {

// What the interface pass asks of every component, every frame, answered once per component type:
// dynamic_cast compares type names and was most of a headless frame, while where a base lies in
// an object depends only on the object's type. Each entry is that base's offset, or -1.
struct Roles {
    std::ptrdiff_t group = -1, canvas = -1, layout = -1, button = -1, graphic = -1, mask = -1;
};

template <class T>
std::ptrdiff_t OffsetOf(Component& component) {
    T* base = dynamic_cast<T*>(&component);
    return base ? reinterpret_cast<char*>(base) - reinterpret_cast<char*>(&component) : -1;
}

const Roles& RolesOf(Component& component) {
    // typeid of a polymorphic object names its most derived type, so components sharing an entry
    // also share their layout. The returned reference stays good while the map grows, because an
    // unordered_map does not move its elements.
    static std::unordered_map<const std::type_info*, Roles> known;
    const std::type_info* type = &typeid(component);
    if (const auto found = known.find(type); found != known.end()) return found->second;
    const Roles roles{OffsetOf<CanvasGroup>(component), OffsetOf<Canvas>(component),
                      OffsetOf<ILayoutController>(component), OffsetOf<Button>(component),
                      OffsetOf<Graphic>(component), OffsetOf<RectMask2D>(component)};
    return known.emplace(type, roles).first->second;
}

template <class T>
T* As(Component& component, std::ptrdiff_t offset) {
    // Nothing is checked here: the offset must come from RolesOf for this very component and
    // belong to T.
    return offset < 0 ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

// How a transform's own position, rotation and scale map its space into its parent's, in the
// plane of the canvas.
glm::mat3 Local2D(const Transform& transform) {
    // Columns hold the turned and scaled axes, then the position; depth is dropped. Without
    // rotation, scale 2 and position (10, 5) take the point (1, 1) to (12, 7).
    const glm::mat3 rotation = glm::mat3_cast(transform.LocalRotation());
    const glm::vec3 scale = transform.LocalScale();
    const glm::vec3 position = transform.LocalPosition();
    glm::mat3 m(1.0f);
    m[0] = {rotation[0][0] * scale.x, rotation[0][1] * scale.x, 0.0f};
    m[1] = {rotation[1][0] * scale.y, rotation[1][1] * scale.y, 0.0f};
    m[2] = {position.x, position.y, 1.0f};
    return m;
}

// Upright and unscaled: its corners may be moved to whole pixels without bending it.
bool Snappable(const glm::mat3& m) {
    // Only the axes are compared, with a little room for rounding errors; the translation may be
    // anything, as moving a graphic does not bend it.
    constexpr float e = 1e-4f;
    return std::abs(m[0][0] - 1.0f) < e && std::abs(m[1][1] - 1.0f) < e && std::abs(m[0][1]) < e &&
           std::abs(m[1][0]) < e;
}

// Stable, in place and without allocating (std::stable_sort takes a buffer): the canvases of a
// frame are few.
template <class Key>
void SortCanvases(std::vector<Canvas*>& canvases, const Key& key) {
    // An insertion sort. The strict comparison never swaps equal keys, so canvases of the same
    // order keep the order in which they were added or visited.
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && key(canvases[j]) < key(canvases[j - 1]); --j) std::swap(canvases[j], canvases[j - 1]);
}

template <class Interface>
bool HasHandler(const GameObject& object) {
    // A disabled component does not count, so a press passes on to the parent when the only
    // handler here is switched off.
    for (const auto& component : object.Components())
        if (dynamic_cast<Interface*>(component.get()) && component->IsActiveAndEnabled()) return true;
    return false;
}

template <class Interface, class Call>
void SendTo(GameObject& object, const Call& call) {
    // Handlers may add components or destroy the object; those added answer from the next event.
    const std::size_t count = object.Components().size();
    // The first bound leaves out components added by a handler, the second covers a list that
    // became shorter; the element is fetched anew each round because the vector may have moved.
    for (std::size_t i = 0; i < count && i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (auto* handler = dynamic_cast<Interface*>(component); handler && component->IsActiveAndEnabled())
            call(*handler);
    }
}

// The nearest object, from `hit` up, whose handlers take presses.
GameObject* PressTarget(GameObject* hit) {
    // A press on a label thus reaches the button above it. Objects that only take clicks count
    // too, since the press has to be remembered for the release to become a click.
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject& object = t->GetGameObject();
        if (HasHandler<IPointerDownHandler>(object) || HasHandler<IPointerClickHandler>(object)) return &object;
    }
    return nullptr;
}

GameObject* ClickTarget(GameObject* hit) {
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (HasHandler<IPointerClickHandler>(t->GetGameObject())) return &t->GetGameObject();
    return nullptr;
}

} // namespace

// The render system is handed a reference to this object, so the destructor must take it out
// again.
UISystem::UISystem(Scene& scene) : _scene(scene), _render(scene.System<RenderSystem>()) { _render.AddOverlay(*this); }

UISystem::~UISystem() { _render.RemoveOverlay(*this); }

void UISystem::AddCanvas(Canvas& canvas) {
    // Removing first keeps one entry per canvas: adding it again moves it to the end, behind
    // others of the same sorting order. The removal also drops references to canvases that are
    // gone.
    RemoveCanvas(canvas);
    _canvases.emplace_back(canvas);
}

void UISystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.Id() == canvas.Id() || !c.Alive(); });
}

Connection UISystem::OnceBeforeCanvasesDraw(std::function<void()> hook) {
    // The hook and the Connection handed back share this flag; RunHooks passes over a hook whose
    // flag is false.
    auto live = std::make_shared<bool>(true);
    _hooks.push_back({std::move(hook), live});
    return Connection(live);
}

// Prefers the size of the last layout, so that conversions match what was laid out, and asks the
// render system while there is none.
glm::ivec2 UISystem::ScreenSize() const { return _screen.x > 0 ? _screen : _render.ScreenSize(); }

// Canvas y runs up and frame y down: at scale 2 on a frame 1080 pixels high, (100, 40) becomes
// (200, 1000). FrameToCanvas undoes this.
glm::vec2 UISystem::CanvasToFrame(glm::vec2 p) const {
    return {p.x * _scaleFactor, static_cast<float>(ScreenSize().y) - p.y * _scaleFactor};
}

glm::vec2 UISystem::FrameToCanvas(glm::vec2 p) const {
    return {p.x / _scaleFactor, (static_cast<float>(ScreenSize().y) - p.y) / _scaleFactor};
}

void UISystem::OnBeforeRender() {
    // The order matters: hooks find the root canvases already sized for this frame, and what they
    // change is still picked up by the walk in Gather.
    ++_passes;
    SizeRootCanvases();
    RunHooks();
    Gather();
    if (_atlas.Full()) {
        // Something did not fit: start the atlas over, larger, and let everything add itself again.
        _atlas.StartOver();
        Gather();
        if (_atlas.Full()) Log::Warning("The interface's pictures do not all fit in its atlas; some are not drawn.");
    }
    for (Canvas* canvas : _drawOrder) {
        CanvasDrawList& list = canvas->DrawList();
        // Triangles are kept while the slots equal those of the previous walk and the scale and
        // screen size are the ones they were built for, so a still interface costs a walk and a
        // comparison.
        if (list.slots != list.previous || list.builtScale != list.scale || list.builtScreen != _screen)
            BuildTriangles(*canvas);
    }
}

void UISystem::SizeRootCanvases() {
    _screen = _render.ScreenSize();
    const glm::vec2 screen(_screen);
    bool first = true;
    for (const Ref<Canvas>& ref : _canvases) {
        Canvas* canvas = ref.Get();
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        const auto* scaler = canvas->GetComponent<CanvasScaler>();
        const float scale = scaler ? scaler->ScaleFor(screen) : 1.0f;
        canvas->SetScaleFactor(scale);
        // The first active root with a scaler sets the scale used by the pointer conversions;
        // without one, the last value stays. Each root still keeps its own scale for drawing.
        if (first && scaler) {
            _scaleFactor = scale;
            first = false;
        }
        RectTransform& rect = RectOf(canvas->GetGameObject());
        // Puts the root's lower left corner at the origin, which lets the walk start from the
        // identity matrix. A screen of 1920 by 1080 at scale 2 makes a root of 960 by 540 units.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta(screen / scale);
    }
}

void UISystem::RunHooks() {
    if (_hooks.empty()) return;
    // The waiting hooks are moved out first: one that registers another hook does not disturb this
    // loop, and the new one runs in the next pass.
    std::vector<Hook> due;
    due.swap(_hooks);
    for (Hook& hook : due)
        if (*hook.live) {
            *hook.live = false;
            // The flag is already cleared at this point, so each hook runs at most once.
            hook.run();
        }
}

void UISystem::Gather() {
    _drawOrder.clear();
    _roots.clear();
    for (const Ref<Canvas>& ref : _canvases)
        if (Canvas* canvas = ref.Get(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            _roots.push_back(canvas);
    SortCanvases(_roots, [](Canvas* canvas) { return canvas->SortingOrder(); });
    for (Canvas* root : _roots) Visit(root->GetGameObject(), {root, root->ScaleFactor(), glm::mat3(1.0f), GroupState{}, false, Rect{}});
    // Canvases with their own sorting were added during the walk and are now ordered among all the
    // others, not just within their root. On a tie the one visited first is drawn first, so a
    // nested canvas lies over its parent.
    SortCanvases(_drawOrder, [](Canvas* canvas) { return canvas->DrawList().sortingOrder; });
}

// The state is passed by value: what an object adds to it (a group, a canvas, a clip, its
// transform) reaches its children but not its siblings.
void UISystem::Visit(GameObject& object, WalkState state) {
    if (!object.ActiveSelf()) return;
    const auto& components = object.Components();
    const bool isRoot = state.drawList && &state.drawList->GetGameObject() == &object && state.drawList->IsRoot();

    // Groups and canvases first: they hold for the object's own graphics too.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->Enabled() || !component->IsAlive()) continue;
        const Roles& roles = RolesOf(*component);
        if (auto* group = As<CanvasGroup>(*component, roles.group)) state.groups = state.groups.Under(*group);
        if (auto* canvas = As<Canvas>(*component, roles.canvas); canvas && (isRoot || canvas->OverrideSorting())) {
            CanvasDrawList& list = canvas->DrawList();
            // The last walk's slots are kept for the comparison in OnBeforeRender, and the swap
            // reuses the storage of both vectors instead of allocating each frame.
            list.previous.swap(list.slots);
            list.slots.clear();
            list.sortingOrder = canvas->SortingOrder();
            list.takesPointers = canvas->GetComponent<GraphicRaycaster>() != nullptr;
            list.scale = state.scale;
            // From here on the graphics of this object and of everything below it go to this
            // canvas, until a deeper one with its own sorting takes over.
            state.drawList = canvas;
            _drawOrder.push_back(canvas);
        }
    }
    // Then layouts, which place this object's children (and may size the object itself).
    bool masked = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        const Roles& roles = RolesOf(*component);
        auto* controller = As<ILayoutController>(*component, roles.layout);
        if (controller && component->IsActiveAndEnabled()) controller->ApplyLayout(false);
        // Remembers whether a mask is present at all, which spares most objects the component
        // lookup further down.
        masked = masked || roles.mask >= 0;
    }
    if (auto* rect = object.GetComponent<RectTransform>()) rect->GetRect();
    // Parent times child, so a point goes through its own transform first. The root's transform is
    // left out because slots are expressed in the root's own space.
    if (!isRoot) state.toCanvas = state.toCanvas * Local2D(object.GetTransform());
    if (auto* mask = masked ? object.GetComponent<RectMask2D>() : nullptr; mask && mask->IsActiveAndEnabled()) {
        const Rect shown = Bounds(object.GetComponent<RectTransform>() ? object.GetComponent<RectTransform>()->GetRect() : Rect{},
                                  state.toCanvas);
        // Nested masks only narrow the clip: one showing x from 0 to 100 around one showing 50 to
        // 150 leaves 50 to 100. The object's own graphics are clipped too, as they are collected
        // afterwards.
        state.clip = state.clipped ? Intersection(state.clip, shown) : shown;
        state.clipped = true;
    }

    const MeshContext context{state.scale, _atlas, _sprites, _glyphs};
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsActiveAndEnabled() || !component->IsAlive()) continue;
        // Comes before the graphics of this object build their meshes, so a change made to them
        // here is seen in the same pass.
        if (auto* button = As<Button>(*component, RolesOf(*component).button)) button->ShowState(state.groups.interactable);
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* graphic = As<Graphic>(*component, RolesOf(*component).graphic);
        if (!graphic || !component->IsActiveAndEnabled() || !component->IsAlive()) continue;
        graphic->UpdateMesh(context);
        // Must follow UpdateMesh, because the slot records the mesh version. A graphic is hittable
        // only if both it and the groups above it allow raycasts.
        state.drawList->DrawList().slots.push_back({graphic, graphic->Id(), state.toCanvas, state.groups.alpha,
                                                    graphic->MeshVersion(),
                                                    graphic->RaycastTarget() && state.groups.blocksRaycasts,
                                                    state.clipped, state.clip});
    }
    const std::vector<Transform*>& children = object.GetTransform().Children();
    // Children come after their parent's graphics and in sibling order, so within one canvas they
    // are drawn over the parent and later siblings over earlier ones.
    for (std::size_t i = 0; i < children.size(); ++i) Visit(children[i]->GetGameObject(), state);
}

void UISystem::BuildTriangles(Canvas& canvas) {
    CanvasDrawList& list = canvas.DrawList();
    list.vertices.clear();
    list.indices.clear();
    const float s = list.scale;
    const float height = static_cast<float>(_screen.y);
    for (const GraphicSlot& slot : list.slots) {
        const MeshBuilder& mesh = slot.graphic->Mesh();
        if (mesh.Empty() || slot.alpha <= 0.0f) continue;
        // Corners cut by a mask are left unrounded, so they stay on the mask's edge.
        const bool snap = Snappable(slot.toCanvas) && !slot.clipped;
        const float alpha = std::clamp(slot.alpha, 0.0f, 1.0f);
        auto toFrame = [&](const UIVertex& v) {
            // At scale 2 and height 1080, the canvas point (10.3, 20) becomes (20.6, 1040), which
            // snaps to (21, 1040).
            glm::vec2 pixel(v.position.x * s, height - v.position.y * s);
            if (snap) pixel = glm::round(pixel);
            Color32 color = v.color;
            // An alpha of 200 in a group at 0.5 becomes 100; with the factor clamped to 0..1 the
            // result fits the byte.
            color.a = static_cast<std::uint8_t>(std::lround(color.a * alpha));
            return FrameVertex{pixel, color, v.uv};
        };
        auto inCanvas = [&](const UIVertex& v) {
            return UIVertex{glm::vec2(slot.toCanvas * glm::vec3(v.position, 1.0f)), v.color, v.uv};
        };
        if (!slot.clipped) {
            // A mesh numbers its vertices from zero, so its indices are shifted by what the list
            // already holds.
            const auto base = static_cast<std::uint32_t>(list.vertices.size());
            for (const UIVertex& v : mesh.Vertices()) list.vertices.push_back(toFrame(inCanvas(v)));
            for (const std::uint32_t index : mesh.Indices()) list.indices.push_back(base + index);
            continue;
        }
        // Under a mask each triangle is cut to the mask's rectangle and laid down as a fan.
        const auto& indices = mesh.Indices();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            ClippedPolygon polygon;
            for (int k = 0; k < 3; ++k) polygon.Add(inCanvas(mesh.Vertices()[indices[t + k]]));
            polygon.ClipTo(slot.clip);
            const auto base = static_cast<std::uint32_t>(list.vertices.size());
            for (int k = 0; k < polygon.count; ++k) list.vertices.push_back(toFrame(polygon.corners[k]));
            // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
            for (int k = 1; k + 1 < polygon.count; ++k) {
                list.indices.push_back(base);
                list.indices.push_back(base + static_cast<std::uint32_t>(k));
                list.indices.push_back(base + static_cast<std::uint32_t>(k + 1));
            }
        }
    }
    // Recorded for the test in OnBeforeRender; without it the list would count as changed in the
    // next pass.
    list.builtScale = s;
    list.builtScreen = _screen;
    ++list.rebuilds;
}

void UISystem::DrawOverlay(FrameStorage& storage) {
    Frame& frame = storage.Current();
    std::size_t vertexCount = 0;
    for (Canvas* canvas : _drawOrder) vertexCount += canvas->DrawList().vertices.size();
    // Returns before a pass is added, so an interface with nothing to show leaves the frame as it
    // was.
    if (vertexCount == 0) return;
    // A picture of another size than the layout's (a screenshot) stretches the interface to fit.
    const glm::vec2 stretch = _screen.x > 0 && _screen.y > 0 ? glm::vec2(frame.size) / glm::vec2(_screen) : glm::vec2(1.0f);
    const bool stretched = stretch != glm::vec2(1.0f);

    FramePass& pass = storage.AddPass();
    const int texture = static_cast<int>(frame.textures.size());
    frame.textures.push_back(_atlas.Picture());
    FrameBatch& batch = storage.AddBatch(pass, texture, BlendMode::Alpha);
    batch.vertices.reserve(vertexCount);
    for (Canvas* canvas : _drawOrder) {
        const CanvasDrawList& list = canvas->DrawList();
        // Every canvas shares the atlas, so one batch holds them all; appending in draw order puts
        // later canvases on top.
        const auto base = static_cast<std::uint32_t>(batch.vertices.size());
        for (const FrameVertex& v : list.vertices)
            batch.vertices.push_back(stretched ? FrameVertex{v.position * stretch, v.color, v.uv} : v);
        for (const std::uint32_t index : list.indices) batch.indices.push_back(base + index);
    }
}

UIHit UISystem::HitTest(glm::vec2 framePoint) const {
    const glm::vec2 point = FrameToCanvas(framePoint);
    // Backwards through canvases and then slots: what was drawn last lies on top and is asked
    // first.
    for (auto canvas = _drawOrder.rbegin(); canvas != _drawOrder.rend(); ++canvas) {
        if (!(*canvas)->IsAlive()) continue;
        const CanvasDrawList& list = (*canvas)->DrawList();
        if (!list.takesPointers) continue;
        for (auto slot = list.slots.rbegin(); slot != list.slots.rend(); ++slot) {
            // The slot holds a plain pointer to its graphic, which may have been destroyed since
            // the pass, so the id is checked before the pointer is used.
            if (!slot->hittable || !ObjectRegistry::IsAlive(slot->id)) continue;
            if (slot->clipped && !slot->clip.Contains(point)) continue;
            Graphic& graphic = *slot->graphic;
            if (!graphic.IsActiveAndEnabled()) continue;
            // The clip was compared in canvas space; the graphic tests the point in its own space,
            // hence the inverse.
            const glm::vec3 local = glm::inverse(slot->toCanvas) * glm::vec3(point, 1.0f);
            if (graphic.HitsLocalPoint({local.x, local.y})) return {Ref<Graphic>(graphic), Ref<Canvas>(**canvas)};
        }
    }
    return {};
}

void UISystem::OnInput() {
    for (const PointerEvent& event : _scene.System<Pointers>().Take())
        DispatchPointer(event.pointer, static_cast<int>(event.phase), event.position);
}

void UISystem::DispatchPointer(long long pointer, int phase, glm::vec2 position) {
    const UIHit hit = HitTest(position);
    GameObject* hitObject = hit ? &hit.graphic->GetGameObject() : nullptr;
    PointerEventData data{pointer, position, Ref<GameObject>(hitObject)};
    switch (static_cast<PointerPhase>(phase)) {
    case PointerPhase::Down: {
        GameObject* target = PressTarget(hitObject);
        // Kept even when nothing takes the press: the matching Up then finds an empty target and
        // ends quietly, even if the pointer has moved over a button by then.
        _presses[pointer] = {Ref<GameObject>(target)};
        if (target) SendTo<IPointerDownHandler>(*target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        break;
    }
    case PointerPhase::Up: {
        const auto found = _presses.find(pointer);
        if (found == _presses.end()) break;
        const Ref<GameObject> target = found->second.target;
        // The target was copied beforehand and the entry goes before any handler runs, so a
        // handler that starts a new press for this pointer does not lose it.
        _presses.erase(found);
        // A press whose object went away or was hidden meanwhile ends without a click.
        GameObject* pressed = target.Get();
        if (!pressed || !pressed->ActiveInHierarchy()) break;
        SendTo<IPointerUpHandler>(*pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // OnPointerUp may have destroyed the object, so it is checked again. A click needs the
        // release to lead to the object that was pressed: sliding onto a label inside the button
        // still clicks, sliding off it does not.
        if (target.Alive() && ClickTarget(hitObject) == pressed)
            SendTo<IPointerClickHandler>(*pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        break;
    }
    case PointerPhase::Move: break;
    }
}

} // namespace Engine::UI
