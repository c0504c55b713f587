namespace Rubbleyard {}
