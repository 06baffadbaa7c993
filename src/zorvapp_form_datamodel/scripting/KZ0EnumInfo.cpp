/*
 * Defines an enumeration's scripting class on top of the host's integer class. Creating an
 * enumerator, from a script or for a literal, goes through the constructor, which leaves the work
 * to the superclass. Literals become enum members that build their object late and keep it, and
 * the hidden readers go the other way, from an object back to its number or text.
 */
#include "zorvapp_form_datamodel/scripting/KZ0EnumInfo.h"

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"
#include "zorvapp_form_datamodel/platform/host/factory/MethodImpl.h"
#include "zorvapp_form_datamodel/platform/host/lq/Converters.h"
#include "zorvapp_form_datamodel/platform/host/tesk/Dispatch.h"
#include "zorvapp_form_datamodel/values/EnumTextForms.h"

namespace kz::zero::lq {
namespace {

using namespace tesk;
using namespace tesk::factory;

/// An enumerator is whatever "int32" makes of the argument.
class Ctor final : public COSMethodInfo {
public:
    // The signature takes one argument of any type and returns the class itself, so narrowing the
    // argument is left to the superclass constructor.
    explicit Ctor(COSClassDefinition const& definition)
        : m_definition(definition),
          m_signature(createSignature("", definition.getInternedName().view(), {types::any})) {}

    char const* getName() const override { return m_definition.getName(); }
    COSMethodSignature const& getMethodSignature() const override { return m_signature; }
    void invoke(COSCall& call) const override { m_definition.invokeSuperclassConstructor(call); }
    bool isFirstArgDispatch() const override { return false; }

private:
    COSClassDefinition const& m_definition;  ///< owns this constructor
    COSMethodSignature m_signature;
};

/// A literal. Its object is constructed on first request, when the class is complete.
class KZ0EnumValueInfo final : public COSEnumInfo {
public:
    KZ0EnumValueInfo(meta::EnumLiteral const& literal, COSInterned className, COSClient const& client)
        : m_name(fl::i18n::ustring_to_utf8(literal->getName())),
          m_value(literal->getValue()),
          m_className(className),
          m_client(client) {}

    char const* getName() const override { return m_name.c_str(); }

    // A literal with the value 3 passes the numeric scalar 3 to the class's constructor on the
    // first call. Later calls return a reference to the same kept array.
    ryArray const& getValueArray() const override {
        if (!m_valueArray)
            m_valueArray =
                omConstructObjectWithClient(m_className, std::array{ryCreateNumericScalar(m_value)}, m_client);
        return *m_valueArray;
    }

private:
    std::string m_name;
    std::int32_t m_value;
    COSInterned m_className;
    // A reference, so the client must outlive this literal; it is first used in getValueArray,
    // after defineClass has returned it to the host.
    COSClient const& m_client;
    // Mutable because the const getter fills it. If construction throws, it stays empty and the
    // next call tries again.
    mutable std::optional<ryArray> m_valueArray;
};

/// Declares a hidden method that answers `function` of the enumerator's value. Any other array reads as the value 0.
template <class Function>
void addReader(COSClassDefinition& definition, std::string name, Function function) {
    using Result = std::invoke_result_t<Function, std::int32_t>;
    COSInterned const className = definition.getInternedName();
    // Captures by value, since the method runs after addReader has returned and its locals are
    // gone.
    auto const invoke = [=](COSCall& call) {
        call.deliver(toSlot(function(firstEnumerator(call.argument(0), className))));
    };
    addMethod(definition, std::move(name), createSignature("", Converter<Result>::typeName(), {className.view()}),
              invoke, {MethodAttributes::Instance | MethodAttributes::Hidden});
}

}  // namespace

void KZ0EnumInfo::defineClass(COSClassDefinition& definition, COSClient const& client) const {
    definition.setSuperclass(makeInternedName(classes::int32));
    definition.addMethod(std::make_unique<Ctor>(definition));
    for (meta::EnumLiteral const& literal : m_enumeration->getLiteralsInOrder()) {
        definition.addEnumMember(std::make_unique<KZ0EnumValueInfo>(literal, definition.getInternedName(), client));
    }

    addReader(definition, "getValue", [](std::int32_t value) { return value; });
    // This reader and the next capture the class info itself to reach m_enumeration, so it must
    // outlive the definition's methods.
    addReader(definition, "getLiteral",
              [this](std::int32_t value) { return meta::text_form::Name::write(m_enumeration, value); });
    addReader(definition, "getPublicIdentifier",
              [this](std::int32_t value) { return meta::text_form::PublicId::write(m_enumeration, value); });
}

}  // namespace kz::zero::lq
