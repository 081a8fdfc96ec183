#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Debug {

/// The in-game debug console's contents: numbers to edit, each with a range and a step, and
/// buttons, each under a category. What shows them is separate (the window's overlay); this is the
/// model the overlay draws and tests drive. One console for the process.
class DebugConsole {
public:
    struct Number {
        std::string name;
        std::string category;
        double min = 0.0;
        double max = 0.0;
        double step = 1.0;
        bool whole = true; // an int property, else a float one
        std::function<double()> get;
        std::function<void(double)> set;
    };
    struct Button {
        std::string name;
        std::string category;
        std::function<void()> press;
    };

    static DebugConsole& Instance();

    void AddNumber(Number number);
    void AddButton(Button button);

    /// Shows the console from now on; only started consoles are drawn.
    void Start() { _started = true; }
    bool IsStarted() const { return _started; }

    const std::vector<Number>& Numbers() const { return _numbers; }
    const std::vector<Button>& Buttons() const { return _buttons; }
    /// The categories in the order their first entry was added.
    const std::vector<std::string>& Categories() const { return _categories; }

    /// Sets a number as the console's field would: clamped to its range and snapped to its step
    /// from the minimum. Answers false when there is no number of that name.
    bool SetNumber(std::string_view name, double value);
    /// Presses a button; false when there is none of that name.
    bool Press(std::string_view name);

private:
    std::vector<Number> _numbers;
    std::vector<Button> _buttons;
    std::vector<std::string> _categories;
    bool _started = false;

    void NoteCategory(const std::string& category);
};

} // namespace Engine::Debug
