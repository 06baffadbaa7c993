#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "zorvapp_form_datamodel/platform/framework/AbstractEvent.h"

namespace kz::zero::meta {

/// A listener. It is called after the commit, so it may change the model, raise events, connect and disconnect.
class ReflectiveHandler {
public:
    virtual ~ReflectiveHandler() = default;

    virtual void onEvent(ModelElement const& owner, std::vector<Value> const& arguments) = 0;
};

/// A listener that calls `function` with the arguments of `onEvent`. An empty `std::function` or function pointer
/// gives none, which `connect` refuses: it would throw at every delivery.
template <class Function>
std::unique_ptr<ReflectiveHandler> makeHandler(Function function) {
    if constexpr (std::is_pointer_v<Function> || requires { &Function::target_type; }) {
        if (!function) return nullptr;
    }
    class Handler final : public ReflectiveHandler {
    public:
        explicit Handler(Function&& function) : m_function(std::move(function)) {}
        void onEvent(ModelElement const& owner, std::vector<Value> const& arguments) override {
            m_function(owner, arguments);
        }

    private:
        Function m_function;
    };
    return std::make_unique<Handler>(std::move(function));
}

}  // namespace kz::zero::meta
