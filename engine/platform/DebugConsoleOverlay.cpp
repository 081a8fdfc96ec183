/*
 * Keeps a toggled ImGui window over an SDL renderer and turns changes in its widgets back into
 * calls on the console. Events reach ImGui through Handle, and Draw then builds, lays out and
 * paints one whole frame from the console's current entries. Both check the same shown flag, so
 * while hidden the window takes no input and builds no frame.
 */
#include "engine/platform/DebugConsoleOverlay.h"

#include "engine/debug/DebugConsole.h"

#include "engine/platform/ImGuiSdlRenderer.h"

#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

namespace Engine {

DebugConsoleOverlay::DebugConsoleOverlay(SDL_Window* window, SDL_Renderer* renderer, Debug::DebugConsole& console)
    : _console(console) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no layout file beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    // Comes after CreateContext because the renderer's constructor writes to ImGui::GetIO.
    _renderer = std::make_unique<ImGuiSdlRenderer>(renderer);
}

DebugConsoleOverlay::~DebugConsoleOverlay() {
    // Reset by hand: members are destroyed only after this body, when the context its destructor
    // uses would be gone.
    _renderer.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugConsoleOverlay::Handle(const SDL_Event& event) {
    // Repeats are ignored, or holding the key would flip the window on and off.
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_BACKQUOTE) {
        _shown = !_shown;
        return true;
    }
    if (!_shown) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    const bool keyboard = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
    const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                       event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
    // ImGui updates these flags in NewFrame, so they describe the last drawn frame. Other event
    // types return false even though ImGui has seen them.
    return (keyboard && io.WantCaptureKeyboard) || (mouse && io.WantCaptureMouse);
}

void DebugConsoleOverlay::Draw() {
    if (!_shown) return;
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 420), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console  (` to close)")) {
        for (const std::string& category : _console.Categories()) {
            if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            for (const auto& number : _console.Numbers()) {
                if (number.category != category) continue;
                // The entry's address scopes the widget ID, keeping equal labels apart.
                ImGui::PushID(&number);
                if (number.whole) {
                    // The cast drops any fraction, so 2.9 shows as 2; the stored number changes
                    // only when the slider does.
                    int value = static_cast<int>(number.get());
                    if (ImGui::SliderInt(number.name.c_str(), &value, static_cast<int>(number.min), static_cast<int>(number.max)))
                        _console.SetNumber(number.name, value);
                } else {
                    float value = static_cast<float>(number.get());
                    if (ImGui::SliderFloat(number.name.c_str(), &value, static_cast<float>(number.min),
                                           static_cast<float>(number.max), "%.2f"))
                        _console.SetNumber(number.name, value);
                }
                ImGui::PopID();
            }
            for (const auto& button : _console.Buttons()) {
                if (button.category != category) continue;
                ImGui::PushID(&button);
                if (ImGui::Button(button.name.c_str())) button.press();
                ImGui::PopID();
            }
        }
    }
    // ImGui needs End even when Begin returned false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    _renderer->Render(*ImGui::GetDrawData());
}

} // namespace Engine
