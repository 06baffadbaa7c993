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

/// Calls `visit` with each array that `data` holds directly, in a cell or in a struct's field.
template <class Data, class Visit>
void forEachNested(Data& data, Visit const& visit) {
    if (auto* const cells = std::get_if<ryArray::Cells>(&data)) {
        for (auto& cell : *cells) visit(cell);
    } else if (auto* const structs = std::get_if<ryArray::Structs>(&data)) {
        for (auto& fields : *structs)
            for (auto& field : fields) visit(field.value);
    }
}

/// The first array that a cell or a struct holds, if it holds any.
ryArray* firstNested(ryArray::Data& data) noexcept {
    if (auto* const cells = std::get_if<ryArray::Cells>(&data)) return cells->empty() ? nullptr : &cells->front();
    if (auto* const structs = std::get_if<ryArray::Structs>(&data)) {
        for (ryArray::Struct& fields : *structs)
            if (!fields.empty()) return &fields.front().value;
    }
    return nullptr;
}

}  // namespace

// Both walks keep the arrays still to visit on the heap. A copy is made one level at a time: each copied cell or field
// first holds an empty array, and is filled from its original when its turn comes.
ryArray::ryArray(ryArray const& other) {
    std::vector<std::pair<ryArray const*, ryArray*>> pending{{&other, this}};
    std::vector<ryArray const*> originals;
    while (!pending.empty()) {
        auto const [from, to] = pending.back();
        pending.pop_back();
        if (auto const* const cells = from->as<Cells>()) {
            to->m_data.emplace<Cells>(cells->size());
        } else if (auto const* const structs = from->as<Structs>()) {
            Structs& copies = to->m_data.emplace<Structs>();
            copies.reserve(structs->size());
            for (Struct const& fields : *structs) {
                Struct& copy = copies.emplace_back();
                copy.reserve(fields.size());
                for (Field const& field : fields) copy.push_back({field.name, {}});
            }
        } else {
            to->m_data = from->m_data;
            continue;
        }

        originals.clear();
        forEachNested(from->m_data, [&](ryArray const& nested) { originals.push_back(&nested); });
        auto original = originals.begin();
        forEachNested(to->m_data, [&](ryArray& copy) { pending.emplace_back(*original++, &copy); });
    }
}

ryArray& ryArray::operator=(ryArray const& other) {
    if (this != &other) *this = ryArray(other);
    return *this;
}

// Releasing allocates nothing and takes no stack in proportion to the depth. Every array that this one holds is moved
// out before it goes, and each of those is emptied of its own in turn, so that no destructor here calls another that
// has anything to do. The arrays still to empty form a chain through their own storage: the first array that each one
// holds is moved out to be emptied too, and its place holds the next link.
ryArray::~ryArray() {
    bool holdsHolders = false;  // most arrays hold none, and their members' destructors have nothing to do
    forEachNested(m_data,
                  [&holdsHolders](ryArray& nested) { holdsHolders = holdsHolders || firstNested(nested.m_data); });
    if (!holdsHolders) return;
    Data pending;  // the chain's first link, or what holds no arrays
    auto const chain = [&pending](ryArray& nested) noexcept {
        for (Data link = std::move(nested.m_data); ryArray* const first = firstNested(link);) {
            Data held = std::move(first->m_data);
            first->m_data = std::move(pending);
            pending = std::move(link);
            link = std::move(held);
        }
    };
    auto const takeNested = [&chain](Data& holder) noexcept {
        forEachNested(holder, [&chain](ryArray& nested) {
            if (firstNested(nested.m_data)) chain(nested);
        });
    };
    takeNested(m_data);
    while (ryArray* const next = firstNested(pending)) {
        Data last = std::move(pending);
        pending = std::move(next->m_data);
        takeNested(last);
    }
}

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
