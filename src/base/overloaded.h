#pragma once
// One visitor from several lambdas, for std::visit.
namespace vestrana {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace vestrana
