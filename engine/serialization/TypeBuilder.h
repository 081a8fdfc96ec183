#pragma once
// Declaring a type to the layer. A component or data asset declares its serialised fields and its
// callable methods in one static function next to it:
//
//     static void Describe(Engine::Serialization::TypeBuilder<TrapBehaviour>& type) {
//         type.Field("damage", &TrapBehaviour::damage).Min(0);
//         type.Field("LevelUpEventDictionary", &TrapBehaviour::LevelUpEventDictionary);
//         type.Method("SetDamage", &TrapBehaviour::SetDamage);
//     }
//
// A plain record may instead have a free function `void Describe(TypeBuilder<MovementData>&)` in
// its own namespace. Field kinds are worked out from the member types (see Codec.h).
//
// Components are also made, untouched, to check a reference's type before any scene exists, so a
// component's constructor must do nothing beyond setting its defaults (its work starts in Awake).
#include "engine/core/Component.h"
#include "engine/serialization/AuthoredEvent.h"
#include "engine/serialization/Codec.h"
#include "engine/serialization/DataAsset.h"
#include "engine/serialization/InterfaceRef.h"
#include "engine/serialization/ParamTraits.h"
#include "engine/serialization/RefCodec.h"
#include "engine/serialization/TemplateRef.h"
#include "engine/serialization/TypeInfo.h"
#include "engine/serialization/TypeName.h"

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::Serialization {

template <class T>
class TypeBuilder;

template <class T>
concept DescribedByMember = requires(TypeBuilder<T>& builder) { T::Describe(builder); };
template <class T>
concept DescribedByFunction = requires(TypeBuilder<T>& builder) { Describe(builder); };
/// A type that declares its fields, by a static member or a free function.
template <class T>
concept Described = DescribedByMember<T> || DescribedByFunction<T>;

/// Runs the declaration of T into `builder`.
template <Described T>
void DescribeInto(TypeBuilder<T>& builder) {
    if constexpr (DescribedByMember<T>)
        T::Describe(builder);
    else
        Describe(builder);
}

/// Collects the declarations of T into a TypeInfo.
template <class T>
class TypeBuilder {
public:
    /// From a pointer to the described type (as void*) to a T; more than a cast once a base's
    /// declarations are gathered into a derived type.
    using SelfFunction = std::function<T*(void*)>;

    TypeBuilder(TypeInfo& info, SelfFunction self) : _info(info), _self(std::move(self)) {}

    /// Checks on a declared field, chained after Field().
    template <class M>
    class FieldOptions {
    public:
        FieldOptions(TypeInfo& info, std::size_t index) : _info(info), _index(index) {}
        /// A document must give this field.
        FieldOptions& Required() {
            _info.fields[_index].required = true;
            return *this;
        }
        /// The smallest and largest values a designer may give (numbers only).
        FieldOptions& Min(double min) {
            static_assert(std::is_arithmetic_v<M>, "Min applies to number fields");
            _info.fields[_index].min = min;
            return *this;
        }
        /// Values must be greater than `bound` (numbers only): for a duration that divides, say.
        FieldOptions& Above(double bound) {
            static_assert(std::is_arithmetic_v<M>, "Above applies to number fields");
            _info.fields[_index].above = bound;
            return *this;
        }
        FieldOptions& Max(double max) {
            static_assert(std::is_arithmetic_v<M>, "Max applies to number fields");
            _info.fields[_index].max = max;
            return *this;
        }

    private:
        TypeInfo& _info;
        std::size_t _index;
    };

    /// A serialised field named `name` in documents, stored in `member` (of T or one of its bases).
    template <class C, class M>
        requires std::is_base_of_v<C, T>
    FieldOptions<M> Field(std::string name, M C::*member) {
        static_assert(Serializable<M>, "this member type is not a serialised field kind (see Codec.h)");
        FieldInfo field;
        field.name = std::move(name);
        field.kind = Codec<M>::Kind();
        field.decode = [self = _self, member](const Json& json, void* owner, DecodeContext& context,
                                              const FieldInfo& info) {
            if (owner) {
                Decode(json, self(owner)->*member, context, info);
            } else {
                M scratch{};
                Decode(json, scratch, context, info);
            }
        };
        field.encode = [self = _self, member](const void* owner) {
            return Codec<M>::Encode(self(const_cast<void*>(owner))->*member);
        };
        return FieldOptions<M>(_info, _info.AddField(std::move(field)));
    }

    /// A method that authored events may call (see ParamTraits.h for the parameter kinds).
    template <class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Method(std::string name, R (C::*method)(P...)) {
        AddMethod<P...>(std::move(name), [method](T& self, auto&&... args) { (self.*method)(std::forward<decltype(args)>(args)...); });
    }
    template <class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    void Method(std::string name, R (C::*method)(P...) const) {
        AddMethod<P...>(std::move(name), [method](T& self, auto&&... args) { (self.*method)(std::forward<decltype(args)>(args)...); });
    }

    /// A rule over the whole value, run once its fields are read without error: answers what is
    /// wrong, or empty. For rules that tie fields together (one delay per row, at least one wave).
    /// Data assets are checked when their folder is read; plain records wherever they appear.
    void Check(std::function<std::string(const T&)> check) {
        _info.checks.push_back([self = _self, check = std::move(check)](const void* owner) {
            return check(*self(const_cast<void*>(owner)));
        });
    }

    /// A fault the game survives but that would otherwise show only in play (a level with no base,
    /// a table without the level a new player starts at): answers what is wrong, or empty. It does
    /// not refuse the document; loading reports it as a warning naming the file and `field`. Data
    /// assets only; it runs once their references are filled, so it may follow them.
    void Warn(std::string field, std::function<std::string(const T&)> check) {
        _info.warnings.push_back({std::move(field), [self = _self, check = std::move(check)](const void* owner) {
                                      return check(*self(const_cast<void*>(owner)));
                                  }});
    }

    /// Gathers the declarations of a described base class into T's.
    template <Described B>
        requires std::is_base_of_v<B, T>
    void Base() {
        TypeBuilder<B> base(_info, [self = _self](void* owner) -> B* { return self(owner); });
        DescribeInto(base);
    }

private:
    template <class M>
    static void Decode(const Json& json, M& value, DecodeContext& context, const FieldInfo& info) {
        const std::size_t before = context.ErrorCount();
        Codec<M>::Decode(json, value, context);
        if constexpr (std::is_arithmetic_v<M>) {
            if (context.ErrorCount() != before) return;
            if (info.min && static_cast<double>(value) < *info.min)
                context.Error("expected a value of at least " + NumberText(*info.min) + ", got " + DescribeValue(json));
            else if (info.above && static_cast<double>(value) <= *info.above)
                context.Error("expected a value above " + NumberText(*info.above) + ", got " + DescribeValue(json));
            else if (info.max && static_cast<double>(value) > *info.max)
                context.Error("expected a value of at most " + NumberText(*info.max) + ", got " + DescribeValue(json));
        }
    }

    template <class... P, class Call>
    void AddMethod(std::string name, Call call) {
        static_assert((ParamTraits<P>::kSupported && ...), "a parameter of this method is not a call argument kind");
        MethodInfo method;
        method.name = std::move(name);
        method.params = {ParamTraits<P>::Info()...};
        method.invoke = [self = _self, call](void* owner, std::span<const CallArgument> args) {
            return Invoke<P...>(*self(owner), call, args, std::index_sequence_for<P...>{});
        };
        _info.AddMethod(std::move(method));
    }

    template <class... P, class Call, std::size_t... I>
    static bool Invoke(T& self, const Call& call, std::span<const CallArgument> args, std::index_sequence<I...>) {
        if (args.size() != sizeof...(P)) return false;
        if (!(ParamTraits<P>::Convertible(args[I]) && ...)) return false;
        call(self, ParamTraits<P>::Convert(args[I])...);
        return true;
    }

    TypeInfo& _info;
    SelfFunction _self;
};

/// The one TypeInfo of a described type, built on first use.
template <Described T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo built;
        built.name = ShortTypeName<T>();
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            built.makeDetached = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        if constexpr (std::is_base_of_v<Object, T>)
            built.self = [](Object& object) -> void* { return static_cast<T*>(&object); };
        TypeBuilder<T> builder(built, [](void* owner) { return static_cast<T*>(owner); });
        DescribeInto(builder);
        return built;
    }();
    return info;
}

/// A plain record declared with its fields, written as a JSON object of them.
template <Described T>
    requires(!std::is_base_of_v<Object, T>)
struct Codec<T> {
    static std::string Kind() { return ShortTypeName<T>(); }
    static void Decode(const Json& json, T& value, DecodeContext& context) { DecodeFields(TypeOf<T>(), json, &value, context); }
    static Json Encode(const T& value) { return EncodeFields(TypeOf<T>(), &value); }
};

} // namespace Engine::Serialization
