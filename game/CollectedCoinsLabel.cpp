/*
 * Keeps a text in step with the coin count by listening to the bus only while enabled; each
 * message carries the whole number to show, so nothing is summed here.
 */
#include "game/CollectedCoinsLabel.h"

#include "game/Features/Main/BusSystem.h"

#include <string>

using Game::Main::BusSystem;

void CollectedCoinsLabel::OnEnable() {
    BusSystem::CollectedCoinsChanged.Subscribe(this, &CollectedCoinsLabel::OnCollectedCoinsChanged);
    OnCollectedCoinsChanged(0);
}

void CollectedCoinsLabel::OnDisable() {
    BusSystem::CollectedCoinsChanged.Unsubscribe(this, &CollectedCoinsLabel::OnCollectedCoinsChanged);
}

void CollectedCoinsLabel::OnCollectedCoinsChanged(int value) {
    if (auto* text = _tmpText.Get()) text->SetText(std::to_string(value));
}
