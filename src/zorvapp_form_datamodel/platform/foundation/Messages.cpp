#include "zorvapp_form_datamodel/platform/foundation/Messages.h"

#include <algorithm>

#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

namespace resource_core {
namespace {

struct Sentence {
    std::string_view key;
    std::string_view text;  ///< each "{}" takes the next argument
};

constexpr Sentence sentences[] = {
    {"CannotAddIncompatibleObjectSubset", "The element does not belong to this subset."},
    {"CannotAddIncompatibleTypes", "An element of class '{}' does not fit where '{}' is expected."},
    {"CannotAddNonExistentObject", "The element does not exist, or no longer does."},
    {"CannotAddSecondObject", "The collection already holds this element."},
    {"CannotCastIncompatibleTypes", "The value cannot be converted: type '{}' does not match."},
    {"CannotCreateCrossModelAssociation", "The element belongs to another model."},
    {"CannotCreateWithoutModel", "An element cannot be created without a model."},
    {"CannotLoadLibrary", "The library cannot be loaded: {}."},
    {"CannotModifyProxy", "The element is an unresolved reference and cannot be changed."},
    {"CannotSetReadOnlyProperty", "The property '{}' is read-only."},
    {"InvalidHandle", "The object is invalid or has been deleted."},
    {"InvalidValue", "The value is not valid here."},
    {"NoConstructor", "Objects of class '{}' cannot be constructed."},
    {"NoSuchClass", "There is no class '{}'."},
    {"NoSuchMethod", "There is no method '{}' to call in '{}'."},
    {"NoSuchProperty", "There is no property '{}' in '{}'."},
    {"TransactionOutOfOrder", "The transaction cannot commit while one opened within it is still open."},
    {"TransactionUndone", "The transaction was undone, because a change within it was left unfinished."},
    {"UniquenessConstraint", "The key or identity is already taken."},
};

struct AsUtf8 {
    std::string operator()(long number) const { return std::to_string(number); }
    std::string operator()(std::string const& text) const { return text; }
    std::string operator()(std::u16string const& text) const { return fl::i18n::ustring_to_utf8(text); }
};

}  // namespace

std::string BaseMsgID::text() const {
    auto const sentence = std::ranges::find(sentences, m_key, &Sentence::key);
    if (sentence == std::end(sentences)) return m_catalog + ':' + m_key;

    std::string result;
    std::string_view rest = sentence->text;
    for (Argument const& argument : m_arguments) {
        auto const gap = rest.find("{}");
        if (gap == std::string_view::npos) break;
        result.append(rest.substr(0, gap)).append(std::visit(AsUtf8{}, argument));
        rest.remove_prefix(gap + 2);
    }
    return result.append(rest);
}

}  // namespace resource_core
