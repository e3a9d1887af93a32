/*
 * Finds a picture's opacity by shifting the point from the untrimmed picture into the texture;
 * trimmed margins count as transparent.
 */
#include "engine/pictures/picture.hpp"

#include "engine/pictures/texture.hpp"

namespace engine {

double Picture::alphaAt(Point point) const
{
    if (!texture || !inkArea().contains(point))
        return 0;
    return texture->alphaAt(point - offset + Point{source.x, source.y});
}

} // namespace engine
