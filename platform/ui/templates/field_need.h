#pragma once

namespace platform {

// Whether a template must bind a reference field. A required reference that a template leaves out,
// or that leads nowhere, fails the creation; an optional one that leads nowhere is logged and left
// empty.
enum class Need { Optional, Required };

// Declares the fields a component class binds from templates; see field_declarations.h. Components
// declare theirs in a static member function template, so their headers need no more than this:
//
//     template <class Self>
//     static void DeclareFields(FieldDeclarations<Self>& fields) {
//         Base::DeclareFields(fields);
//         fields.Value("_fadeTime", &MyView::fadeTime_).Reference("_closeButton", &MyView::closeButton_, Need::Required);
//     }
template <class T>
class FieldDeclarations;

}  // namespace platform
