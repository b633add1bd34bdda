/*
 * Turns the name of a copied object back into its plain name.
 */
#include "scene/object_names.h"

std::string Name::dispatchName(const std::string& objectName) {
    static const std::string clone = "(Clone)";
    std::string name = objectName;
    // Each search restarts from the front, so a marker formed by joining two remnants goes too:
    // "A(Clo(Clone)ne)" becomes "A(Clone)", then "A".
    for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone)) name.erase(at, clone.size());
    return name;
}
