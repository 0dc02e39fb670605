/*
 * Turns member pointers and callables into type-erased records that the registry can use without
 * knowing T. Each builder call wraps its pointer in closures taking a Component* and passes them,
 * with a name and a kind, to one of the reflect_detail functions for the TypeInfo being filled.
 * Which overload runs depends on the member's type. Values coming in pass through assign, which
 * reports a misfit, or take, which replaces it with a default. References to objects go through
 * object_of and ref_to instead.
 */
#pragma once
// The registration side of reflection. Inside `static void reflect(TypeBuilder<T>& t)`:
//   t.field("Speed", &T::Speed);                    plain fields (bool, int, float, text, Vec3, enum)
//   t.field("RotateAxis", &T::RotateAxis, {{"X", 0}, {"Y", 1}, {"Z", 2}});
//   t.field("slider", &T::slider);                  Ref<...>, std::vector<Ref<...>>, templates
//   t.property("CurrentValue", getter, setter);     a computed field
//   t.op("Waitloading", &T::Waitloading);           void() or void(int|float|bool|text)
//   t.op("LoadScene", &T::LoadScene);               Routine(): calling it starts the routine
//   t.static_field("isnextClick", &T::isnextClick); t.instance("inst", &T::inst);
//   t.static_op("Reset", &T::Reset);                t.base<Base>();
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The registry first: it declares the field and type records this file fills in, and
// includes this file back at its end (either order of inclusion works).
#include "engine/reflect/registry.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/value.h"
#include "engine/scene/template.h"

namespace engine {

struct TypeInfo;
struct FieldInfo;

namespace reflect_detail {

// Left undefined for other types, so asking an unlisted type for its kind fails. A new plain type
// needs a specialization here, a branch in assign and an alternative in Value.
template <class M>
struct PlainKind;
template <>
struct PlainKind<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct PlainKind<std::int32_t> {
  static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct PlainKind<float> {
  static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct PlainKind<std::string> {
  static constexpr FieldKind kind = FieldKind::Text;
};
template <>
struct PlainKind<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
};

// Keeps the plain field overload away from Ref, template and enum members, which have overloads of
// their own.
template <class M>
concept Plain = requires { PlainKind<M>::kind; };

// Returns false and leaves target as it was when the value does not fit: the int 2 given to a bool
// member is refused and the member keeps its content.
template <class M>
bool assign(M& target, const Value& v) {
  if constexpr (std::is_same_v<M, bool>) return value_as_bool(v, target);
  else if constexpr (std::is_same_v<M, std::int32_t>) return value_as_int(v, target);
  else if constexpr (std::is_same_v<M, float>) return value_as_float(v, target);
  else if constexpr (std::is_same_v<M, std::string>) return value_as_text(v, target);
  else {
    // Vec3 has no near types, so it takes an exact match or nothing.
    if (auto* p = std::get_if<Vec3>(&v)) return target = *p, true;
    return false;
  }
}

template <class U>
GameObject* object_of(const Ref<U>& r) {
  U* u = r.get();
  if (!u) return nullptr;
  if constexpr (std::is_same_v<U, GameObject>) return u;
  else return &u->game_object();
}

// The highest index a reference list accepts, 65536, so a list can grow to 65537 entries and no
// further through set_target.
inline constexpr std::size_t kMaxListEntry = 1u << 16;

// The reference a scene would hold to `obj`: the object itself, or its component of type U.
template <class U>
bool ref_to(GameObject* obj, Ref<U>& out) {
  // A null object is a valid request: it clears the reference and counts as success.
  if (!obj) return out = Ref<U>(), true;
  if constexpr (std::is_same_v<U, GameObject>) {
    out = obj->ref();
    return true;
  } else {
    U* u = obj->get_component<U>();
    // Returns before writing to out, so an object lacking the component leaves the old reference
    // in place.
    if (!u) return false;
    out = Ref<U>(u);
    return true;
  }
}

template <class A>
using Bare = std::remove_cvref_t<A>;

// Strips const and reference before comparing, so const std::string& and std::string both give
// Text.
template <class A>
constexpr ArgKind arg_kind() {
  using B = Bare<A>;
  if constexpr (std::is_same_v<B, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<B, std::int32_t>) return ArgKind::Int;
  else if constexpr (std::is_same_v<B, float>) return ArgKind::Float;
  else return ArgKind::Text;
}

// The argument a script or binding gave, converted to what the operation takes.
template <class A>
Bare<A> take(const Value& v) {
  // Starts from the default because assign's result is not passed on: the text "5" for an int
  // parameter arrives as 0, since value_as_int reads no text.
  Bare<A> out{};
  assign(out, v);
  return out;
}

// These need not be templates, because T is already hidden inside the closures by the time they
// are called.
void add_field(TypeInfo& t, FieldInfo f);
void add_operation(TypeInfo& t, std::string name, ArgKind arg, bool is_static, bool is_routine,
                   std::function<void(Component*, const Value&)> call);
void add_operation_of_many(TypeInfo& t, std::string name, std::vector<ArgKind> args,
                           std::function<void(Component*, const std::vector<Value>&)> call_all);
// An operation that returns a Routine: calling it starts the routine on the component.
void add_routine_operation(TypeInfo& t, std::string name, std::function<Routine(Component*)> make);
void set_base(TypeInfo& t, std::type_index base);
void set_instance(TypeInfo& t, std::string field, std::function<Component*()> get);
void set_add(TypeInfo& t, std::function<Component&(GameObject&)> add);

}  // namespace reflect_detail

// Member closures downcast the Component* with an unchecked static_cast, so a record must be used
// only on a component that really is a T. Static closures ignore the pointer.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // The member pointer is captured by value. Reading copies the member into a Value; writing
  // converts through assign and hands back its verdict.
  template <class M>
    requires reflect_detail::Plain<M>
  TypeBuilder& field(std::string name, M T::*m) {
    FieldInfo f = plain_info<M>(std::move(name));
    f.get = [m](const Component* c) { return Value(static_cast<const T*>(c)->*m); };
    f.set = [m](Component* c, const Value& v) { return reflect_detail::assign(static_cast<T*>(c)->*m, v); };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }

  // The number must already be a number when set is called, as the names are stored but not
  // consulted here. With X=0, Y=1, Z=2, the int 2 or the float 2.0 sets Z, while the text "Z" is
  // refused.
  template <class E>
    requires std::is_enum_v<E>
  TypeBuilder& field(std::string name, E T::*m, std::vector<std::pair<std::string, int>> names) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Enum;
    f.enum_names = std::move(names);
    f.get = [m](const Component* c) { return Value(static_cast<std::int32_t>(static_cast<const T*>(c)->*m)); };
    f.set = [m](Component* c, const Value& v) {
      std::int32_t i;
      if (!value_as_int(v, i)) return false;
      static_cast<T*>(c)->*m = static_cast<E>(i);
      return true;
    };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }

  template <class U>
  TypeBuilder& field(std::string name, Ref<U> T::*m) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Ref;
    // Counts one entry even when the reference is empty; emptiness shows as a null target.
    f.count = [](const Component*) -> std::size_t { return 1; };
    f.target = [m](const Component* c, std::size_t i) -> GameObject* {
      return i == 0 ? reflect_detail::object_of(static_cast<const T*>(c)->*m) : nullptr;
    };
    f.set_target = [m](Component* c, std::size_t i, GameObject* obj) {
      // The index test comes first, so a wrong index fails before ref_to can touch the member.
      return i == 0 && reflect_detail::ref_to(obj, static_cast<T*>(c)->*m);
    };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }

  template <class U>
  TypeBuilder& field(std::string name, std::vector<Ref<U>> T::*m) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::RefList;
    f.count = [m](const Component* c) { return (static_cast<const T*>(c)->*m).size(); };
    f.target = [m](const Component* c, std::size_t i) -> GameObject* {
      auto& list = static_cast<const T*>(c)->*m;
      // Reading past the end gives null and never grows the list.
      return i < list.size() ? reflect_detail::object_of(list[i]) : nullptr;
    };
    f.set_target = [m](Component* c, std::size_t i, GameObject* obj) {
      // Resolved into a temporary before the list is touched, so an object without the right
      // component cannot leave the list longer.
      Ref<U> r;
      if (!reflect_detail::ref_to(obj, r)) return false;
      auto& list = static_cast<T*>(c)->*m;
      if (i > reflect_detail::kMaxListEntry) return false;  // a typo, not a scene
      // Growing fills the gap with empty references: setting entry 3 of a one-entry list makes
      // four entries, with 1 and 2 empty.
      if (i >= list.size()) list.resize(i + 1);
      list[i] = std::move(r);
      return true;
    };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }

  // Gives the record no setter. The raw pointer from template_at is owned by the member's shared
  // pointer, so do not keep it past a change of that member; get yields the template's name, or an
  // empty text when there is none.
  TypeBuilder& field(std::string name, TemplatePtr T::*m) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Template;
    f.count = [](const Component*) -> std::size_t { return 1; };
    f.template_at = [m](const Component* c, std::size_t) -> const Template* {
      return (static_cast<const T*>(c)->*m).get();
    };
    f.get = [m](const Component* c) {
      auto& t = static_cast<const T*>(c)->*m;
      return Value(t ? t->name() : std::string());
    };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }

  // Unlike the single form this fills in no get; entries are reached through count and
  // template_at, with null past the end.
  TypeBuilder& field(std::string name, std::vector<TemplatePtr> T::*m) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::TemplateList;
    f.count = [m](const Component* c) { return (static_cast<const T*>(c)->*m).size(); };
    f.template_at = [m](const Component* c, std::size_t i) -> const Template* {
      auto& list = static_cast<const T*>(c)->*m;
      return i < list.size() ? list[i].get() : nullptr;
    };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }

  // A computed plain field.
  template <class Get, class Set>
  TypeBuilder& property(std::string name, Get get, Set set) {
    using M = std::remove_cvref_t<decltype(get(std::declval<const T&>()))>;
    // M is the getter's return type without const and reference, and it must be one of the plain
    // kinds for this to compile.
    FieldInfo f = plain_info<M>(std::move(name));
    f.get = [get](const Component* c) { return Value(get(*static_cast<const T*>(c))); };
    f.set = [set](Component* c, const Value& v) {
      // Converts into a local first, so the setter runs only with a value that fitted and a
      // refusal leaves the component alone.
      M m{};
      if (!reflect_detail::assign(m, v)) return false;
      set(*static_cast<T*>(c), m);
      return true;
    };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }

  TypeBuilder& op(std::string name, void (T::*fn)()) {
    reflect_detail::add_operation(info_, std::move(name), ArgKind::None, false, false,
                                  [fn](Component* c, const Value&) { (static_cast<T*>(c)->*fn)(); });
    return *this;
  }
  // The converted argument is a temporary that lives until the call returns, which is what makes a
  // const std::string& parameter work. The operation must not keep a reference to it.
  template <class A>
  TypeBuilder& op(std::string name, void (T::*fn)(A)) {
    reflect_detail::add_operation(info_, std::move(name), reflect_detail::arg_kind<A>(), false, false,
                                  [fn](Component* c, const Value& v) {
                                    (static_cast<T*>(c)->*fn)(reflect_detail::take<A>(v));
                                  });
    return *this;
  }
  // A member pointer also satisfies the std::invocable overload below, but a non-template overload
  // wins over a template, so routines arrive here and their return value is not dropped.
  TypeBuilder& op(std::string name, Routine (T::*fn)()) {
    reflect_detail::add_routine_operation(info_, std::move(name),
                                          [fn](Component* c) { return (static_cast<T*>(c)->*fn)(); });
    return *this;
  }
  // An operation of two or more arguments: void(A, B, ...).
  template <class A, class B, class... More>
  TypeBuilder& op(std::string name, void (T::*fn)(A, B, More...)) {
    // Kinds are listed in parameter order, the same order in which call_with reads the values.
    std::vector<ArgKind> kinds{reflect_detail::arg_kind<A>(), reflect_detail::arg_kind<B>(),
                               reflect_detail::arg_kind<More>()...};
    reflect_detail::add_operation_of_many(
        info_, std::move(name), std::move(kinds), [fn](Component* c, const std::vector<Value>& v) {
          call_with(static_cast<T*>(c), fn, v, std::index_sequence_for<A, B, More...>{});
        });
    return *this;
  }
  // An operation written as code: void(T&).
  template <class F>
    requires std::invocable<F, T&>
  TypeBuilder& op(std::string name, F fn) {
    // The callable is copied into the closure and called as const, so a mutable lambda will not
    // compile here.
    reflect_detail::add_operation(info_, std::move(name), ArgKind::None, false, false,
                                  [fn](Component* c, const Value&) { fn(*static_cast<T*>(c)); });
    return *this;
  }

  template <class M>
    requires reflect_detail::Plain<M>
  TypeBuilder& static_field(std::string name, M* p) {
    FieldInfo f = plain_info<M>(std::move(name));
    f.is_static = true;
    f.get = [p](const Component*) { return Value(*p); };
    f.set = [p](Component*, const Value& v) { return reflect_detail::assign(*p, v); };
    // The reset value is what the variable holds at registration, not the type's default:
    // registered at 3 and later set to 8, it returns to 3. Register before anything changes it.
    f.reset = [p, initial = *p] { *p = initial; };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }
  // Captures the address, so the static must outlive the registration. Reset empties the reference
  // instead of restoring an earlier one, and no set_target is provided.
  template <class U>
  TypeBuilder& static_field(std::string name, Ref<U>* p) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Ref;
    f.is_static = true;
    f.count = [](const Component*) -> std::size_t { return 1; };
    f.target = [p](const Component*, std::size_t i) -> GameObject* {
      return i == 0 ? reflect_detail::object_of(*p) : nullptr;
    };
    f.reset = [p] { p->reset(); };
    reflect_detail::add_field(info_, std::move(f));
    return *this;
  }
  // The static instance field that QA scripts resolve a type name through.
  template <class U>
  TypeBuilder& instance(std::string name, Ref<U>* p) {
    // Passes a copy of the name, because the next line moves it away; the two calls cannot swap
    // their arguments.
    static_field(name, p);
    // Reads the reference at each call, so it follows whichever instance is current and gives null
    // when there is none.
    reflect_detail::set_instance(info_, std::move(name), [p]() -> Component* { return p->get(); });
    return *this;
  }

  // Marked static, and the component argument is ignored, so it may be null.
  TypeBuilder& static_op(std::string name, void (*fn)()) {
    reflect_detail::add_operation(info_, std::move(name), ArgKind::None, true, false,
                                  [fn](Component*, const Value&) { fn(); });
    return *this;
  }
  template <class A>
  TypeBuilder& static_op(std::string name, void (*fn)(A)) {
    reflect_detail::add_operation(info_, std::move(name), reflect_detail::arg_kind<A>(), true, false,
                                  [fn](Component*, const Value& v) { fn(reflect_detail::take<A>(v)); });
    return *this;
  }

  // Passes on only the identity of B; none of its fields are copied here.
  template <class B>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<B, T>);
    reflect_detail::set_base(info_, typeid(B));
    return *this;
  }

  // A type that is abstract or lacks a default constructor gets no add function. The test must be
  // if constexpr, as add_component<T>() need not compile for such a type. Returns void, so it ends
  // a chain.
  void make_addable() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      reflect_detail::set_add(info_, [](GameObject& o) -> Component& { return o.add_component<T>(); });
  }

 private:
  // Pairs each parameter type with its position. Missing values become defaults and extra ones are
  // ignored: void(int, text) called with just 5 receives 5 and an empty text.
  template <class... As, std::size_t... I>
  static void call_with(T* t, void (T::*fn)(As...), const std::vector<Value>& v, std::index_sequence<I...>) {
    auto at = [&v](std::size_t i) -> const Value& {
      // Static because the lambda returns a reference, which must stay valid after it returns.
      static const Value none;
      return i < v.size() ? v[i] : none;
    };
    (t->*fn)(reflect_detail::take<As>(at(I))...);
  }
  template <class M>
  static FieldInfo plain_info(std::string name) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = reflect_detail::PlainKind<M>::kind;
    return f;
  }
  // The TypeInfo must outlive the builder. The closures capture neither this reference nor the
  // builder, so the builder itself can be a temporary.
  TypeInfo& info_;
};

}  // namespace engine
