#pragma once

namespace QARVO::Lobby::Book {

// The component types of the collection book's templates.
void RegisterBookComponentTypes();

}  // namespace QARVO::Lobby::Book
