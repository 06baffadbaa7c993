/*
 * Declares the handle types of the meta-model in a hierarchy that mirrors the classes they stand
 * for. Each derives through MetaHandle from the handle of its superclass and carries a Builtin
 * value, which leads to its describing class in the registry. The implementation classes are only
 * declared here, so handles can name one another without the full definitions.
 */
#pragma once

#include "zorvapp_form_datamodel/platform/framework/Handle.h"

/// The handles of the meta-objects: the elements that describe packages, types and their members.
///
/// Meta-objects live until the process ends and never change once committed, so any thread may use them.
namespace kz::zero::meta {

/// The classes that the framework itself defines.
enum class Builtin {
    // The numbers, from ModelElement at 0 to Argument at 14, index the registry's table of
    // built-in classes. A new enumerator also needs its class created in the registry, or its slot
    // stays empty.
    ModelElement,
    Model,
    NamedElement,
    Package,
    Type,
    PrimitiveType,
    Enum,
    EnumLiteral,
    StructuredType,
    Class,
    DataType,
    TypedElement,
    Property,
    Operation,
    Argument,
};

// The reference points into the registry's table; the first call may construct the registry.
Class const& builtinClass(Builtin which);

// X is the derived handle itself and Super the handle it extends. Super and Which should agree
// with the superclass the registry sets for the same class.
template <class X, class Super, Builtin Which>
class MetaHandle : public Handle<X, Super> {
public:
    using Handle<X, Super>::Handle;

    static constexpr Builtin builtin = Which;
    static Class const& metaClass() { return builtinClass(Which); }
};

class NamedElement : public MetaHandle<NamedElement, ModelElement, Builtin::NamedElement> {
public:
    // Code that reaches through a handle needs the header that defines this class.
    class Impl;
    using MetaHandle::MetaHandle;
};

class Package : public MetaHandle<Package, NamedElement, Builtin::Package> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class Type : public MetaHandle<Type, NamedElement, Builtin::Type> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class PrimitiveType : public MetaHandle<PrimitiveType, Type, Builtin::PrimitiveType> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class Enum : public MetaHandle<Enum, Type, Builtin::Enum> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class EnumLiteral : public MetaHandle<EnumLiteral, NamedElement, Builtin::EnumLiteral> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class StructuredType : public MetaHandle<StructuredType, Type, Builtin::StructuredType> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class Class : public MetaHandle<Class, StructuredType, Builtin::Class> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class DataType : public MetaHandle<DataType, StructuredType, Builtin::DataType> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class TypedElement : public MetaHandle<TypedElement, NamedElement, Builtin::TypedElement> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class Property : public MetaHandle<Property, TypedElement, Builtin::Property> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class Operation : public MetaHandle<Operation, TypedElement, Builtin::Operation> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

class Argument : public MetaHandle<Argument, TypedElement, Builtin::Argument> {
public:
    class Impl;
    using MetaHandle::MetaHandle;
};

}  // namespace kz::zero::meta
