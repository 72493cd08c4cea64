#pragma once
// Signal connections whose slots run guarded: the program's slot is called
// from inside Qt's signal delivery, so an error it throws is handed to the
// application's handler there (CallGuarded) and never unwinds through Qt.

#include "platform/Application.h"

#include <QObject>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vbm {

namespace detail {

// The largest K such that fn accepts the first K of the signal's arguments,
// as Qt's own connect chooses for a lambda.
template <class F, class Args, std::size_t K = std::tuple_size_v<Args>>
constexpr std::size_t SlotArity()
{
    constexpr bool fits = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::is_invocable_v<F&, std::tuple_element_t<I, Args>...>;
    }
    (std::make_index_sequence<K>());
    if constexpr (K == 0 || fits)
        return K;
    else
        return SlotArity<F, Args, K - 1>();
}

}  // namespace detail

// Wraps a slot taking the first arguments of a signal (or none).
template <class F>
auto GuardedSlot(F fn)
{
    // The explicit return type lets Qt probe the arguments without
    // instantiating the body.
    return [fn = std::move(fn)](auto&&... args) mutable -> void {
        CallGuarded([&] {
            auto all = std::tie(args...);
            constexpr std::size_t k = detail::SlotArity<F, decltype(all)>();
            [&]<std::size_t... I>(std::index_sequence<I...>) { fn(std::get<I>(all)...); }
            (std::make_index_sequence<k>());
        });
    };
}

// QObject::connect for the program's own slots.
template <class Sender, class Signal, class F>
QMetaObject::Connection Connect(const Sender* sender, Signal signal, const QObject* context, F fn)
{
    return QObject::connect(sender, signal, context, GuardedSlot(std::move(fn)));
}

}  // namespace vbm
