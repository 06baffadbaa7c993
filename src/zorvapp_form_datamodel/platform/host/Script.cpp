#include "zorvapp_form_datamodel/platform/host/Script.h"

#include <dlfcn.h>

#include "zorvapp_form_datamodel/platform/host/lq/EventClasses.h"
#include "zorvapp_form_datamodel/platform/host/tesk/COSClass.h"

namespace script {
namespace {

/// "TXInitialize_form" for "lib/libvxform.so.1".
std::string entryPointOf(std::string_view library) {
    constexpr std::string_view prefix = "libvx";
    std::string_view name = library.substr(library.rfind('/') + 1);
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    return "TXInitialize_" + std::string(name.substr(0, name.find('.')));
}

}  // namespace

std::vector<Value> Value::split() const {
    auto const parts = rySplit(m_array);
    return {parts.begin(), parts.end()};
}

tesk::COSClass const& detail::classNamed(std::string_view dottedName) {
    return tesk::COSClass::named(tesk::makeInternedName(dottedName));
}

void load(std::string const& library) {
    // Never closed: the registries keep pointers into the library.
    void* const handle = dlopen(library.c_str(), RTLD_NOW);
    void* const entryPoint = handle ? dlsym(handle, entryPointOf(library).c_str()) : nullptr;
    if (!entryPoint) {
        char const* const reason = dlerror();
        kz::zero::reportException(tesk::messages::key_CannotLoadLibrary(reason ? reason : library));
    }
    reinterpret_cast<void (*)()>(entryPoint)();
}

Value enumerator(std::string_view className, std::string_view member) {
    return detail::classNamed(className).getEnumMember(member).getValueArray();
}

Value record(std::initializer_list<std::pair<std::string_view, Value>> fields) {
    ryArray::Struct element;
    for (auto const& [name, value] : fields) element.push_back({std::string(name), value.array()});
    return ryArray(ryArray::Structs{std::move(element)});
}

Value cell(std::initializer_list<Value> contents) {
    ryArray::Cells cells;
    for (Value const& content : contents) cells.push_back(content.array());
    return ryArray(std::move(cells));
}

Value listener(std::function<void(Value const&, std::vector<Value> const&)> function) {
    if (!function) tesk::refuseValue();
    return kz::zero::lq::makeListener(
        [function = std::move(function)](ryArray const& source, std::span<ryArray const> arguments) {
            function(source, {arguments.begin(), arguments.end()});
        });
}

}  // namespace script
