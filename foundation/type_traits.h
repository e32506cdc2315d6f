#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Which standard wrapper a member type is, for the writers and readers that walk record members
// (typed record text, stored documents).

namespace QARVO {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

// A unique or shared owner of one record.
template <class T>
struct IsSmartPointer : IsSharedPointer<T> {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

// A map keyed by text (stored as a document map).
template <class T>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

}  // namespace QARVO
