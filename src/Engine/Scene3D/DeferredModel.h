// Stands in for a model in a long list. The model is built only to take its picture, and dropped again.
#pragma once

#include "Engine/Scene3D/Model3D.h"

namespace corvane {

class DeferredModel : public Model3D {
public:
    using Builder = std::function<std::unique_ptr<Model3D>()>;

    /// `key` stands for the look, so that a picture taken earlier is found without building anything.
    void SetBuilder(std::size_t key, Builder build) {
        build_ = std::move(build);
        Change(key_, key);
    }

    std::size_t Key() const { return key_; }
    /// Empty until there is a builder. The model is part of no scene.
    std::unique_ptr<Model3D> Build() const { return build_ ? build_() : std::make_unique<Model3D>(); }

private:
    std::size_t key_ = 0;
    Builder build_;
};

} // namespace corvane
