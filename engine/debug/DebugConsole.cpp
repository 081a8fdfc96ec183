/*
 * Keeps entries in the order they were added and finds them by a linear scan, so the first of
 * several with one name answers.
 */
#include "engine/debug/DebugConsole.h"

#include <algorithm>
#include <cmath>

namespace Engine::Debug {

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

void DebugConsole::AddNumber(Number number) {
    NoteCategory(number.category);
    _numbers.push_back(std::move(number));
}

void DebugConsole::AddButton(Button button) {
    NoteCategory(button.category);
    _buttons.push_back(std::move(button));
}

void DebugConsole::NoteCategory(const std::string& category) {
    if (std::find(_categories.begin(), _categories.end(), category) == _categories.end()) _categories.push_back(category);
}

bool DebugConsole::SetNumber(std::string_view name, double value) {
    for (const Number& number : _numbers) {
        if (number.name != name) continue;
        double snapped = std::clamp(value, number.min, number.max);
        // Steps count from min, not zero: with min 1 and step 5, a value of 8 is 1.4 steps up and
        // snaps to 6.
        if (number.step > 0.0) snapped = number.min + std::round((snapped - number.min) / number.step) * number.step;
        // Snapping can pass max when the range is not a whole number of steps: 10 in 0 to 10 by 4
        // rounds to 12.
        number.set(std::clamp(snapped, number.min, number.max));
        return true;
    }
    return false;
}

bool DebugConsole::Press(std::string_view name) {
    for (const Button& button : _buttons)
        if (button.name == name) {
            button.press();
            return true;
        }
    return false;
}

} // namespace Engine::Debug
