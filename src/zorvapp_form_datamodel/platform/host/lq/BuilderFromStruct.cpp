#include "zorvapp_form_datamodel/platform/host/lq/BuilderFromStruct.h"

#include <algorithm>

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/framework/meta/MetaRegistry.h"
#include "zorvapp_form_datamodel/platform/host/lq/BoundElements.h"
#include "zorvapp_form_datamodel/platform/host/lq/Registrar.h"

namespace kz::zero::lq::detail {
namespace {

using Builder = ModelElement::Builder;

constexpr std::string_view classField = "Class";

meta::Class classToBuild(ryArray::Struct const& fields, meta::Class const& declared) {
    auto const field = std::ranges::find(fields, classField, &ryArray::Field::name);
    if (field == fields.end()) return declared;

    std::u16string const* const name = ryGetText(field->value);
    if (!name) tesk::refuseValue();
    bool const isDotted = name->find(u'.') != std::u16string::npos;
    auto const named = meta::Class::cast(meta::MetaRegistry::getInstance().getType(
        isDotted ? *name : declared->getOwningPackage()->getQualifiedName() + u'.' + *name));
    if (!named || !named->getBuilderFactory()) tesk::refuseValue();
    return named;
}

bool isMany(meta::Property const& property) { return property->getFlags() > ValueFlags::Single; }

void setValues(Builder& builder, meta::Property const& property, ryArray const& array) {
    ValueMarshaler const& marshaler = EmptyParentPackage::Registrar::getTypeMarshaler(property->getType());
    if (!isMany(property)) return builder.setOrAdd(property, marshaler.fromRyArray(array));
    for (Value const& value : marshaler.toValueVector(array)) builder.setOrAdd(property, value);
}

/// One member of a list of elements: the fields of a struct that describes a child, or an array that names one.
struct Member {
    ryArray::Struct const* fields = nullptr;
    ryArray const* array = nullptr;
};

/// A builder being filled from a struct's fields, which stops at each struct that describes a child, so that the
/// child can be filled first. Nothing that describes a child is copied.
class Filling {
public:
    Filling(std::unique_ptr<Builder> builder, meta::Class built, ryArray::Struct const& fields)
        : m_builder(std::move(builder)), m_built(std::move(built)), m_fields(&fields) {}

    /// Goes on with the fields up to the next struct that describes a child, and gives its fields; null at the end.
    ryArray::Struct const* next() {
        for (;;) {
            if (m_nextMember < m_members.size()) {
                Member const member = m_members[m_nextMember++];
                if (member.fields) return member.fields;
                if (numberOfElements(*member.array) != 1 && !ryGetText(*member.array)) tesk::refuseValue();
                m_builder->setOrAdd(m_property, Value::of(fromScriptingArray(*member.array, m_type)));
                continue;
            }
            if (m_nextField == m_fields->size()) return nullptr;
            auto const& [name, value] = (*m_fields)[m_nextField++];
            if (name == classField) continue;
            m_property = m_built->findProperty(fl::i18n::utf8_to_ustring(name));
            if (!m_property) tesk::refuseProperty(name, m_built->getDottedName());
            m_type = meta::Class::cast(m_property->getType());
            if (m_type) {
                listMembers(value);
            } else {
                setValues(*m_builder, m_property, value);
            }
        }
    }

    /// Adds the child that the last struct given by `next` describes.
    void add(std::unique_ptr<Builder>& child) { m_builder->setOrAdd(m_property, child); }

    /// The class that the last struct given by `next` describes, unless it names another.
    meta::Class const& childType() const noexcept { return m_type; }

    std::unique_ptr<Builder> finish() { return std::move(m_builder); }

private:
    // A cell array lists its contents, a text is one member, and any other array lists each of its elements.
    void listMembers(ryArray const& array) {
        m_members.clear();
        m_split.clear();
        m_nextMember = 0;
        if (ryIsEmpty(array)) return;

        if (auto const* const cells = array.as<ryArray::Cells>()) {
            for (ryArray const& cell : *cells) {
                auto const* const structs = cell.as<ryArray::Structs>();
                m_members.push_back(structs && structs->size() == 1 ? Member{&structs->front()}
                                                                    : Member{nullptr, &cell});
            }
        } else if (auto const* const structs = array.as<ryArray::Structs>()) {
            for (ryArray::Struct const& fields : *structs) m_members.push_back({&fields});
        } else {
            m_split = rySplit(array);
            for (ryArray const& part : m_split) m_members.push_back({nullptr, &part});
        }
        if (m_members.size() > 1 && !isMany(m_property)) tesk::refuseValue();
    }

    std::unique_ptr<Builder> m_builder;
    meta::Class m_built;
    ryArray::Struct const* m_fields;
    std::size_t m_nextField = 0;

    // The list of elements that the current field gives.
    meta::Property m_property;
    meta::Class m_type;
    std::vector<ryArray> m_split;
    std::vector<Member> m_members;
    std::size_t m_nextMember = 0;
};

}  // namespace

// A child is filled before its parent takes it, as a recursive descent would fill it, but the builders being filled
// wait on the heap: a struct may nest as deep as memory allows.
std::unique_ptr<Builder> createBuilderFromStruct(ryArray const& array, Model const& model, meta::Class const& type) {
    auto const* const structs = array.as<ryArray::Structs>();
    if (!structs || structs->empty()) tesk::refuseValue();

    std::vector<Filling> open;
    ryArray::Struct const* fields = &structs->front();
    meta::Class declared = type;
    for (;;) {
        if (fields) {
            meta::Class built = classToBuild(*fields, declared);
            std::unique_ptr<Builder> builder = built->instantiateBuilder(model);
            if (builder) {
                open.emplace_back(std::move(builder), std::move(built), *fields);
            } else if (open.empty()) {
                return nullptr;
            } else {
                open.back().add(builder);
            }
        } else {
            std::unique_ptr<Builder> done = open.back().finish();
            open.pop_back();
            if (open.empty()) return done;
            open.back().add(done);
        }
        fields = open.back().next();
        if (fields) declared = open.back().childType();
    }
}

std::optional<boost::uuids::uuid> extractUuid(ryArray const& array) {
    std::u16string const* const text = ryGetText(array);
    return text ? parseUuid(fl::i18n::ustring_to_utf8(*text)) : std::nullopt;
}

}  // namespace kz::zero::lq::detail
