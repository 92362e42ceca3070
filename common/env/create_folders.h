#pragma once
// Creating a folder together with all its missing parents.
#include <functional>
#include <string>

namespace nerq::env {

// Creates `path` and its missing parents, parents first. Backslashes count as "/", trailing
// ones are ignored; a path shorter than 3 characters or an existing folder needs nothing.
// Raises NerqError(path CR "kann nicht angelegt werden (" errno ")") for the folder that cannot
// be made, also when a file that is not a folder already has its name.
void createFolders(const std::string& path);

// Called with the path of every folder createFolders has made; an empty function for none.
void setFolderCreatedCallback(std::function<void(const std::string&)> callback);

}  // namespace nerq::env
