"""The picture generator's toolkit: SVG rendering, picture encoders and the picture list."""
