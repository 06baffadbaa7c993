/*
 * Checks how a reported message travels as an exception, and how text converts between UTF-8 and
 * UTF-16. A message is thrown through `reportException` and read back as id, arguments and
 * sentence, first from a caught one, then from a table of messages built directly. A clone must
 * carry the exact type beyond the handler. The tests share no state, so they may run in any order.
 */
#include <memory>

#include <gtest/gtest.h>

#include "zorvapp_form_datamodel/platform/foundation/BadAlloc.h"
#include "zorvapp_form_datamodel/platform/foundation/Exception.h"
#include "zorvapp_form_datamodel/platform/foundation/Unicode.h"

namespace {

namespace except = foundation::core::except;
using Arguments = std::vector<resource_core::BaseMsgID::Argument>;

TEST(Messages, ACaughtMessageGivesItsPartsAndASentence) {
    try {
        kz::zero::reportException(kz0::messages::NoSuchProperty(u"Größe", u"a.Icon"));
    } catch (except::IMsgIDException const& error) {
        EXPECT_EQ(error.GetBaseMsgIDObj().catalog(), "kz0:messages");
        EXPECT_EQ(error.GetBaseMsgIDObj().key(), "NoSuchProperty");
        EXPECT_EQ(error.GetBaseMsgIDObj().arguments(), (Arguments{u"Größe", u"a.Icon"}));
        EXPECT_EQ(error.GetID(), "kz0:messages:NoSuchProperty");
        // The interface reference is cast across to `std::exception`; a thrown object without that
        // base would raise `std::bad_cast` here.
        EXPECT_STREQ(dynamic_cast<std::exception const&>(error).what(), "There is no property 'Größe' in 'a.Icon'.");
        EXPECT_EQ(error.GetUnicodeMessageTxt(), u"There is no property 'Größe' in 'a.Icon'.");
    }
}

TEST(Messages, EveryMessageHasItsIdAndASentenceWithoutGaps) {
    using namespace kz0::messages;
    // Each message is stored as a plain `BaseMsgID`, so its id and sentence must survive the
    // conversion to the base.
    std::pair<resource_core::BaseMsgID, std::string> const cases[] = {
        {CannotAddIncompatibleObjectSubset(), "kz0:messages:CannotAddIncompatibleObjectSubset"},
        {CannotAddIncompatibleTypes(u"Label", u"Item"), "kz0:messages:CannotAddIncompatibleTypes"},
        {CannotAddNonExistentObject(), "kz0:messages:CannotAddNonExistentObject"},
        {CannotAddSecondObject(), "kz0:messages:CannotAddSecondObject"},
        {CannotCastIncompatibleTypes(u"wide"), "kz0:messages:CannotCastIncompatibleTypes"},
        {CannotCastIncompatibleTypes("narrow"), "kz0:messages:CannotCastIncompatibleTypes"},
        {CannotCreateCrossModelAssociation(), "kz0:messages:CannotCreateCrossModelAssociation"},
        {CannotCreateWithoutModel(), "kz0:messages:CannotCreateWithoutModel"},
        {CannotModifyProxy(), "kz0:messages:CannotModifyProxy"},
        {CannotSetReadOnlyProperty(u"Tabs"), "kz0:messages:CannotSetReadOnlyProperty"},
        {InvalidValue(), "kz0:messages:InvalidValue"},
        {TransactionOutOfOrder(), "kz0:messages:TransactionOutOfOrder"},
        {TransactionUndone(), "kz0:messages:TransactionUndone"},
        {UniquenessConstraint(), "kz0:messages:UniquenessConstraint"},
        {component_TARNEX::catalog_class::key_InvalidHandle(), "TARNEX:class:InvalidHandle"},
    };
    for (auto const& [message, id] : cases) {
        EXPECT_EQ(except::IMsgIDException::get_error_id(message), id);
        std::string const text = message.text();
        // A leftover "{}" would be a placeholder that no argument filled.
        EXPECT_TRUE(text.ends_with('.') && text.find("{}") == std::string::npos) << text;
    }
    EXPECT_EQ(CannotCastIncompatibleTypes("narrow").arguments(), Arguments{"narrow"});
    EXPECT_EQ(InvalidValue().arguments(), Arguments{});
}

TEST(Messages, ACloneOutlivesTheExceptionAndRethrowsItsExactType) {
    std::unique_ptr<boost::exception_detail::clone_base const> clone;
    try {
        kz::zero::reportException<kz0::messages::InvalidValue>();
    } catch (boost::exception_detail::clone_base const& error) {
        // `clone` returns a new object that the caller owns; the caught one may die with its
        // handler.
        clone.reset(error.clone());
    }
    EXPECT_THROW(clone->rethrow(), except::Exception<kz0::messages::InvalidValue>);
    EXPECT_THROW(throw except::bad_alloc(), std::bad_alloc);
}

TEST(Unicode, ConvertsBothWaysAndReplacesOnlyWhatIsBroken) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, and the last a surrogate pair in
    // UTF-16.
    EXPECT_EQ(fl::i18n::ustring_to_utf8(u"aé€\U0001F600"), "aé€\U0001F600");
    EXPECT_EQ(fl::i18n::utf8_to_ustring("aé€\U0001F600"), u"aé€\U0001F600");
    // Both high surrogates lack their low half, one before 'a' and one at the end: each becomes
    // one U+FFFD.
    EXPECT_EQ(fl::i18n::ustring_to_utf8(std::u16string{0xD800, u'a', 0xD800}), "\uFFFDa\uFFFD");
    // 0xC3 opens a two-byte sequence, but 'z' cannot continue it, so only 0xC3 is replaced and 'z'
    // stays.
    EXPECT_EQ(fl::i18n::utf8_to_ustring("\xC3z"), u"\uFFFDz");
}

}  // namespace
