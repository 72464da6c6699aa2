"""City scenes."""
