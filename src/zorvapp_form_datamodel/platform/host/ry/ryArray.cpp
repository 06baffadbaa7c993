#include "zorvapp_form_datamodel/platform/host/ry/ryArray.h"

namespace {

using Objects = ryArray::Objects;
using Enumerators = ryArray::Enumerators;

template <class Elements>
auto& elementsOf(Elements& elements) {
    using Kind = std::remove_const_t<Elements>;
    if constexpr (std::same_as<Kind, Objects>) {
        return elements.objects;
    } else if constexpr (std::same_as<Kind, Enumerators>) {
        return elements.values;
    } else {
        return elements;
    }
}

struct ArrayClass {
    ryClassID id;
    std::string_view name;
};

struct Classify {
    ArrayClass operator()(std::vector<double> const&) const { return {ryClassID::Double, "double"}; }
    ArrayClass operator()(std::vector<bool> const&) const { return {ryClassID::Logical, "logical"}; }
    ArrayClass operator()(std::vector<std::int32_t> const&) const { return {ryClassID::Int32, "int32"}; }
    ArrayClass operator()(std::vector<std::uint32_t> const&) const { return {ryClassID::UInt32, "uint32"}; }
    ArrayClass operator()(ryArray::Text const&) const { return {ryClassID::Char, "char"}; }
    ArrayClass operator()(ryArray::Strings const&) const { return {ryClassID::Object, "string"}; }
    ArrayClass operator()(ryArray::Cells const&) const { return {ryClassID::Cell, "cell"}; }
    ArrayClass operator()(ryArray::Structs const&) const { return {ryClassID::Struct, "struct"}; }
    ArrayClass operator()(Objects const& row) const { return {ryClassID::Object, row.className.view()}; }
    ArrayClass operator()(Enumerators const& row) const { return {ryClassID::Object, row.className.view()}; }
};

struct Split {
    std::vector<ryArray> operator()(ryArray::Cells const& cells) const { return cells; }
    std::vector<ryArray> operator()(ryArray::Text const& text) const { return {ryArray(text)}; }

    template <class Elements>
    std::vector<ryArray> operator()(Elements const& whole) const {
        Elements none = whole;  // keeps the class name, where there is one
        elementsOf(none).clear();

        std::vector<ryArray> parts;
        for (auto&& element : elementsOf(whole)) {
            Elements one = none;
            elementsOf(one).push_back(element);
            parts.emplace_back(std::move(one));
        }
        return parts;
    }
};

}  // namespace

std::size_t numberOfElements(ryArray const& array) {
    return std::visit([](auto const& data) -> std::size_t { return elementsOf(data).size(); }, array.data());
}

ryClassID ryGetClassID(ryArray const& array) { return std::visit(Classify(), array.data()).id; }

std::string_view ryGetClassName(ryArray const& array) { return std::visit(Classify(), array.data()).name; }

std::u16string const* ryGetText(ryArray const& array) {
    auto const* strings = array.as<ryArray::Strings>();
    return strings && strings->size() == 1 ? &strings->front() : array.as<ryArray::Text>();
}

std::vector<ryArray> rySplit(ryArray const& array) { return std::visit(Split(), array.data()); }
