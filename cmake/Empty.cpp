// Lets a layer build while it has no sources.
