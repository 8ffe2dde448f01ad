// The size the 640 x 480 screen is shown at: the largest whole factor that
// fits the space (at least 1), so that every pixel of the program becomes an
// equal square; only a space narrower than 640 shrinks it, to that width.
export const screenWidth = 640;
export const screenHeight = 480;

export function screenScale(spaceWidth, spaceHeight) {
  if (spaceWidth < screenWidth) return spaceWidth / screenWidth;
  return Math.max(1, Math.floor(Math.min(spaceWidth / screenWidth, spaceHeight / screenHeight)));
}
