// Placeholder translation unit for a library whose units are not written yet.
