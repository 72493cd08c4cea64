// Keeps a layer library buildable before its first unit exists.
