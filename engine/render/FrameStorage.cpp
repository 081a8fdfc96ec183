#include "engine/render/FrameStorage.h"

namespace Engine {

Frame& FrameStorage::Begin(glm::ivec2 size) {
    // Last to first onto the pools, so that each pass and batch of the next frame takes the
    // storage of the one at its place in this frame, which is most often of the size it needs.
    for (auto pass = _frame.passes.rbegin(); pass != _frame.passes.rend(); ++pass) {
        for (auto batch = pass->batches.rbegin(); batch != pass->batches.rend(); ++batch) {
            batch->vertices.clear();
            batch->indices.clear();
            _spareBatches.push_back(std::move(*batch));
        }
        pass->batches.clear();
        pass->clear.reset();
        pass->backdropBatches = 0;
        _sparePasses.push_back(std::move(*pass));
    }
    _frame.passes.clear();
    _frame.textures.clear();
    _frame.size = size;
    return _frame;
}

FramePass& FrameStorage::AddPass() {
    if (_sparePasses.empty()) return _frame.passes.emplace_back();
    _frame.passes.push_back(std::move(_sparePasses.back()));
    _sparePasses.pop_back();
    return _frame.passes.back();
}

FrameBatch& FrameStorage::AddBatch(FramePass& pass, int texture, BlendMode blend) {
    if (_spareBatches.empty()) {
        pass.batches.push_back({texture, blend, {}, {}});
    } else {
        pass.batches.push_back(std::move(_spareBatches.back()));
        _spareBatches.pop_back();
    }
    FrameBatch& batch = pass.batches.back();
    batch.texture = texture;
    batch.blend = blend;
    return batch;
}

} // namespace Engine
