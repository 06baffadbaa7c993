/*
 * Checks a package's meta-objects against a text file of expected lines and then puts them to use:
 * looking types up, making collections and making builders. Listing walks the package in a fixed
 * order and keeps each object beside its line, so one position serves as the line in the file and
 * as the Slot of the object. The fixture supplies the root package, the types and two sample
 * properties, one ordered and one unordered. The totals in the tests are exact, so a change to the
 * model has to be carried through to the file, the slots and these numbers together.
 */
#include <fstream>

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/join.hpp>
#include <boost/core/demangle.hpp>

#include "support/ModelFixture.h"
#include "zorvapp_form_datamodel/platform/framework/AbstractPrimitiveCollection.h"

namespace test {
namespace {

using kz::zero::AbstractPrimitiveCollection;
using kz::zero::ReferenceCollection;

std::string narrow(std::u16string const& text) { return fl::i18n::ustring_to_utf8(text); }

/// Writes one line for each meta-object of a package, in the form of meta_model.txt, from what reflection tells.
class Listing {
public:
    // Does the whole walk, so both vectors are complete once the object exists.
    explicit Listing(meta::Package const& root) { addPackage(root); }

    // Runs parallel to `lines`: objects[i] is the one that lines[i] describes. Only add appends,
    // and it appends to both.
    std::vector<meta::NamedElement> objects;
    std::vector<std::string> lines;

private:
    // The words are worked out before the condition is looked at, so their expression must be
    // valid even when it is false. Where it would not be, as with the default value of a property,
    // the callers use ?: instead. The empty result is dropped by add.
    static std::string when(bool condition, std::string const& words) { return condition ? words : ""; }

    // Has to accept an empty object, because callers pass one to `when` for a missing type or
    // opposite. Within the model's own package Button stands for
    // zorvgui.internal.form.model.Button; a name from elsewhere keeps its prefix.
    static std::string shortName(meta::NamedElement const& object) {
        return object ? boost::erase_first_copy(narrow(object->getQualifiedName()), "zorvgui.internal.form.model.")
                      : "";
    }

    // Gives, for example, ": Button [0..*] ordered". The upper bound 4294967295, the largest
    // 32-bit unsigned number, is written as an asterisk. An element without a type gives no text
    // at all.
    static std::string usage(meta::TypedElement const& element) {
        std::string const upper = element->getUpper() == 4294967295 ? "*" : std::to_string(element->getUpper());
        return when(!element->getType().isEmpty(), ": " + shortName(element->getType()) + " [" +
                                                       std::to_string(element->getLower()) + ".." + upper + ']' +
                                                       when(element->isOrdered(), " ordered"));
    }

    // Lists in braces what is registered for the type, such as {collections builders}. The braces
    // stay when nothing is, so the word is never dropped. Later entries bring their own leading
    // blank, so a type with builders alone gives { builders}.
    static std::string support(meta::Type const& type) {
        auto const& serializers = meta::PropertySerializerRegistry::getInstance();
        std::string text = when(type->getCollectionFactory(), "collections");
        text += when(type->getBuilderFactory(), " builders");
        text += when(serializers.getDatatypeSerializer(type) != nullptr, " fields");
        for (std::string const key : {"", "ID", "PublicID"})
            text += when(serializers.getPropertySerializer(type, key) != nullptr, " text(" + key + ')');
        return '{' + text + '}';
    }

    // Puts identity, kind and name in front of the other words. The identity is brought to exactly
    // 36 characters, which lines up the columns. A nested package gets a fixed text in place of
    // its identifier.
    void add(meta::NamedElement const& object, std::string const& kind, std::vector<std::string> words) {
        auto const package = meta::Package::cast(object);
        std::string identity = package && package->getParentPackage() ? "(not fixed)" : object->identifier();
        identity.resize(36, ' ');
        words.insert(words.begin(), {identity, kind, nameOf(object)});
        // Drops the parts that do not apply; join would otherwise leave double blanks. The padded
        // identity is never empty and so stays.
        std::erase(words, "");
        objects.push_back(object);
        lines.push_back(boost::join(words, " "));
    }

    // The order decides line and slot: the package itself, then its nested packages with all they
    // hold, then its own types. Changing it shifts the entries that follow.
    void addPackage(meta::Package const& package) {
        std::vector words{narrow(package->getUri())};
        for (auto const& uri : package->getImportedPackageURIs()) words.push_back("imports " + narrow(uri));
        add(package, "package", words);

        for (auto const& nested : package->getNestedPackages()) addPackage(nested);
        for (auto const& type : package->getTypes())
            type->isEnum() ? addEnumeration(meta::Enum::cast(type)) : addStructure(meta::StructuredType::cast(type));
    }

    void addEnumeration(meta::Enum const& type) {
        add(type, "enumeration", {":", shortName(type->getUnderlyingType()), support(type)});
        for (auto const& literal : type->getLiteralsInOrder())
            add(literal, "  literal", {"=", std::to_string(literal->getValue())});
    }

    // A structured type that does not cast to a class is listed as a datatype. Properties come
    // before operations, again because position counts.
    void addStructure(meta::StructuredType const& type) {
        if (auto const c = meta::Class::cast(type))
            add(c, "class", {":", shortName(c->getSuperclass()), when(c->isAbstract(), "abstract"), support(c)});
        else
            add(type, "datatype", {support(type)});
        for (auto const& property : type->getProperties()) addProperty(property);
        for (auto const& operation : type->getOperations()) addOperation(operation);
    }

    void addProperty(meta::Property const& p) {
        // A kind that is not in this map makes at() throw, so it cannot slip into the listing
        // under a wrong word.
        std::map<int, std::string> const kinds{{0, "optional"}, {1, "single"}, {2, "sequence"}, {6, "map"}};
        add(p, "  property",
            {usage(p), kinds.at(static_cast<int>(p->getFlags())), when(p->isComposite(), "composite"),
             when(p->isUnique(), "unique"), when(p->isSparse(), "sparse"), when(p->isTransient(), "transient"),
             when(p->isDerived(), "derived"), p->getDefaultValue() ? "= " + narrow(*p->getDefaultValue()) : "",
             when(p->getIndex() != Element::NO_INDEX, '#' + std::to_string(p->getIndex())),
             when(!p->getOpposite().isEmpty(), "opposite " + shortName(p->getOpposite())),
             when(!p->getQualifiedBy().isEmpty(), "keyed by " + shortName(p->getQualifiedBy())),
             when(!p->isQualificationUnique(), "with repeated keys")});
    }

    // Each argument gets a line and a slot of its own, directly after its operation.
    void addOperation(meta::Operation const& o) {
        add(o, "  operation",
            {usage(o), when(o->isAbstract(), "abstract"), when(o->isStatic(), "static"), when(o->isPublic(), "public"),
             when(o->isEvent(), "event"), when(o->getInvoker(), "{invoker}")});
        for (auto const& argument : o->getArguments())
            add(argument, "    argument", {usage(argument), when(argument->isInput(), "input")});
    }
};

// The members are initialized in the order written, and the later ones depend on it: the root
// needs the registry, and the types and properties need the package object.
class MetaModel : public ModelFixture {
protected:
    meta::MetaRegistry& registry = meta::MetaRegistry::getInstance();
    /// Looked up before anybody asks for the package object: loading the library must have been enough.
    meta::Package const root = registry.getRootPackage(u"http://schemas.example.org/kz0/zorvapp_form_datamodel/K41x");
    MetaPackageZorvapp_form_datamodel const& package = MetaPackageZorvapp_form_datamodel::getInstance();
    std::vector<meta::Type> const types = package.get<meta::Package>(Slot::Package_model)->getTypes();

    // Ordered and unordered: as arguments to a collection factory, these two ask for a sequence
    // and for a set.
    meta::Property const& orderedProperty = package.get<meta::Property>(Slot::MultiTextField_Values);
    meta::Property const& unorderedProperty = package.get<meta::Property>(Slot::Widget_Metadata);
};

TEST_F(MetaModel, TheRegistryHoldsEveryMetaObjectAsListedAndEachStandsInItsSlot) {
    ASSERT_TRUE(root);
    Listing const listing(root);
    // Stops the test on a wrong total, before the loop pairs positions with slots.
    ASSERT_EQ(listing.lines.size(), 201U);

    std::ifstream expected(EXPECTED_META_MODEL);
    for (std::size_t slot = 0; slot < listing.lines.size(); ++slot) {
        std::string line;
        // If the file is missing or too short, `line` stays empty and the comparison reports each
        // listed line that had no partner.
        std::getline(expected, line);
        EXPECT_EQ(listing.lines[slot], line);
        EXPECT_TRUE(package[static_cast<Slot>(slot)] == listing.objects[slot]) << line;
    }
    // The package that the root imports must be registered as well.
    EXPECT_TRUE(registry.getRootPackage(root->getImportedPackageURIs().at(0)));
}

TEST_F(MetaModel, EveryTypeIsFoundByNameAndEveryClassKnowsItsOwn) {
    for (meta::Type const& type : types) {
        EXPECT_TRUE(registry.getType(u"zorvgui.internal.form.model." + type->getName()) == type) << nameOf(type);
        EXPECT_EQ(type->getDottedName(), "zorvgui.internal.form.model." + nameOf(type));
        EXPECT_EQ(type->getScopedName(), "zorvgui::internal::form::model::" + nameOf(type));
    }
    // The registry wants the full name; the short one finds nothing.
    EXPECT_FALSE(registry.getType(u"Button"));

    // Ties the C++ classes to their meta-classes: the compiler's own name for X, once demangled,
    // must equal the scoped name, and the C++ superclass must match the reflected one. The
    // argument only carries the type.
    auto const agrees = []<class X>(X const&) {
        EXPECT_EQ(boost::core::demangle(typeid(X).name()), X::metaClass()->getScopedName());
        EXPECT_TRUE(X::metaClass()->getSuperclass() == X::Superclass::metaClass()) << nameOf(X::metaClass());
    };
    // Deduces the classes from the list and calls `agrees` for each of them in turn.
    [&]<class... X>(ClassList<X...>) { (agrees(X()), ...); }(AllClasses());
}

TEST_F(MetaModel, NothingChangesItOnceItIsBuilt) {
    EXPECT_RAISES("InvalidValue", Button::metaClass()->destroy());

    // Even with an editor and an open transaction the built classes refuse changes, both to their
    // own attributes and to their set of properties. Button must end with the two it had.
    meta::MetaRegistry::Editor const editor(registry);
    auto const transaction = registry.getModel()->beginTransaction();
    EXPECT_RAISES("InvalidValue", Button::metaClass()->setIsAbstract(true));
    EXPECT_RAISES("InvalidValue", registry.create<meta::Property>(u"Extra")->setOwningType(Button::metaClass()));
    EXPECT_EQ(Button::metaClass()->getProperties().size(), 2U);
}

TEST_F(MetaModel, EveryTypeMakesSequencesAndSetsOfItself) {
    ASSERT_EQ(types.size(), 44U);
    auto const owner = make<Form>();
    for (meta::Type const& type : types) {
        SCOPED_TRACE(nameOf(type));
        for (meta::Property const& property : {orderedProperty, unorderedProperty}) {
            auto const made = type->getCollectionFactory()(owner, property);
            EXPECT_TRUE(made->getCollectionType() == type);
            EXPECT_TRUE(made->getCollectionProperty() == property);
            EXPECT_EQ(made->getOwner(), owner.get());
            EXPECT_TRUE(made->empty());

            // Classes make reference collections, which can be asked whether they are sequences.
            // The other types make primitive collections, where a generic interface is present
            // only for a sequence.
            bool const isSequence =
                meta::Class::cast(type)
                    ? dynamic_cast<ReferenceCollection&>(*made).getGenericInterface()->isSequenceInterface()
                    : dynamic_cast<AbstractPrimitiveCollection&>(*made).getGenericInterface() != nullptr;
            EXPECT_EQ(isSequence, property == orderedProperty);
        }
        // Without a property the factory cannot tell which kind to make, and it raises an error.
        EXPECT_RAISES("InvalidValue", type->getCollectionFactory()(owner, {}));
    }
}

TEST_F(MetaModel, AMadeCollectionFollowsItsPropertyButKeepsNoOppositeEnd) {
    auto const panel = make<Panel>();
    auto const button = make<Button>();
    // Adding the same button twice tells the kinds apart by size: a sequence ends with 2 entries,
    // a set with 1.
    auto const holdingTheButtonTwice = [&](meta::Property const& property) {
        auto made = Widget::metaClass()->getCollectionFactory()(panel, property);
        for (int i = 0; i < 2; ++i) dynamic_cast<ReferenceCollection&>(*made).genericAdd(button);
        return made;
    };
    auto const sizeOf = [](auto const& made) {
        return dynamic_cast<ReferenceCollection&>(*made).getAllValues().size();
    };

    EXPECT_EQ(sizeOf(holdingTheButtonTwice(orderedProperty)), 2U);
    // The ordered property is not a containing one, so the button still has no container.
    EXPECT_TRUE(button->isTopLevel());

    // Children does contain its members, so the button now belongs to the panel. Yet the made
    // collection is separate from the panel's own, which stays empty, and it knows no opposite
    // property.
    auto const children = holdingTheButtonTwice(package.get<meta::Property>(Slot::Container_Children));
    EXPECT_EQ(sizeOf(children), 1U);
    EXPECT_TRUE(button->container() == panel);
    EXPECT_FALSE(children->getOppositeProperty());
    EXPECT_TRUE(panel->getChildren()->empty());

    // Destroying the owner takes the contained button with it: the handle turns false and the made
    // collection empties.
    panel->destroy();
    EXPECT_FALSE(button);
    EXPECT_TRUE(children->empty());
}

TEST_F(MetaModel, EveryConcreteClassMakesBuildersOfItself) {
    for (meta::Type const& type : types) {
        auto const metaClass = meta::Class::cast(type);
        if (!metaClass) continue;
        SCOPED_TRACE(nameOf(type));
        auto const builder = metaClass->instantiateBuilder(model);
        // An abstract class gives a null builder, and a concrete one must not.
        ASSERT_EQ(builder == nullptr, metaClass->isAbstract());
        if (!builder) continue;
        ModelElement const element = builder->create();
        EXPECT_TRUE(element->getMetaClass() == metaClass);
    }
    // The model keeps the elements after their handles are gone, one for each concrete class,
    // which makes 25. A builder that also created some child by itself would raise the number.
    EXPECT_EQ(model->size(), 25U);
}

}  // namespace
}  // namespace test
